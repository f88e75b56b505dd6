#pragma once
// The extension spring's fine-tuning step (dialog 149): the spring index on a slider and on
// the chart of τo, the wire, the hooks and their check, D2 rounded to its series, with the
// parameter list and the warnings kept up to date. Every change goes into the working record
// at once; "完  成" ends the wizard with it, "上一步" goes back to the constraints.

#include <QDialog>

#include "mecora/spring/extensiondesign.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace mecora {

class CMecoraDoc;
class CSpring;
class TauOChartWidget;

class ExtensionDesignDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 149;

    ExtensionDesignDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent = nullptr);

private:
    void sliderMoved(int position);
    void wireChosen(int position);
    void roundD2(int command);
    void chartResult(const spring::ChartResult& result);
    // Shows a change's refusal, or the lists, the read-outs and the buttons after it.
    void display(const spring::ExtensionChange& change);
    void showSlider(const spring::SliderRange& range);
    void showWire();
    void showLists(bool appended);

    CMecoraDoc& doc_;
    CSpring& spring_;
    spring::SpringWizardState limits_;
    spring::ExtensionDesignState state_;
    spring::ExtensionLists lists_;

    QSlider* slider_;
    QLabel* index_;
    QLabel* low_;
    QLabel* high_;
    QComboBox* wire_;
    QComboBox* hooks_;
    QCheckBox* hookCheck_;
    QListWidget* parameters_;
    QListWidget* warnings_;
    QWidget* chartColumn_;
    TauOChartWidget* chart_;
    QLabel* stress_;
    QLabel* tension_;
    QPushButton* finish_;
};

}  // namespace mecora
