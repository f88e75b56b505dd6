#pragma once
// 平键校核: the result of one strength check, with the allowed and computed stresses, the
// verdict and a face that says it at a glance.

#include <QDialog>

#include "mecora/key/keypreview.h"

class QLabel;

namespace mecora {

class KeyCheckResultDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 132;

    // `result` is what CheckStrength returned for `key` (1: the key passes).
    KeyCheckResultDialog(const JIAN& key, int result, QWidget* parent = nullptr);

    bool showsPass() const { return texts_.passed; }

private:
    KeyCheckTexts texts_;
};

}  // namespace mecora
