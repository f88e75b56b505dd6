#pragma once
// 选项: the pin the result form measures with when none is entered, the decimals of the
// results file and the folder its save dialog opens in.

#include <QDialog>

#include "splinex/options.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace splinex {

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(const Options& options, QWidget* parent = nullptr);

    // The options as the dialog holds them.
    Options options() const;

    // 确定: checks the folder (an empty one is allowed) and closes with Accepted.
    void Commandok_Click();

private:
    QComboBox* ComboPinRule;
    QSpinBox* SpinDecimals;
    QLineEdit* TextFolder;
};

}  // namespace splinex
