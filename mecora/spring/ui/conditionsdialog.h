#pragma once
// 弹簧设计条件对话框 (137): the spring class, the loads and deflections the condition class
// asks for, the working temperature and the raised τp option. "下一步" stores them in the
// working record, checks them and goes on to the constraints.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace mecora {

class CMecoraDoc;
class CSpring;
class TypedNumbers;

namespace spring {
struct DesignConditions;
}

class ConditionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 137;

    ConditionsDialog(CMecoraDoc& doc, CSpring& spring, int conditionClass, QWidget* parent = nullptr);

    // The entries as the controls hold them now, their numbers read through `typed`.
    spring::DesignConditions entries(TypedNumbers& typed) const;

private:
    void updateEnabled();
    void next();

    CMecoraDoc& doc_;
    CSpring& spring_;
    int conditionClass_;
    QButtonGroup* springClass_;
    QLineEdit* F2_;
    QLineEdit* lambda2_;
    QLineEdit* F1_;
    QLineEdit* lambda1_;
    QLineEdit* stroke_;
    QLabel* note_;
    QButtonGroup* temperature_;
    QCheckBox* raised_;
    QButtonGroup* tauPSource_;
    QLineEdit* userTauP_;
};

}  // namespace mecora
