#pragma once
// 弹簧约束条件对话框 (138): the limits of the diameters and the free height, the strength
// checks wanted with their data, and the resonance data of a class-1 spring. "下一步"
// checks them, sizes the spring and hands it to its fine-tuning step. "弹簧选型..." searches
// every admissible spring with what has been typed so far (SpringSearchDialog).

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace mecora {

class CMecoraDoc;
class CSpring;
class TypedNumbers;

namespace spring {
struct DesignConstraints;
}

class ConstraintsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 138;
    static constexpr int kSearch = 1201;  // 弹簧选型...

    // While one lives, the constraints steps opened make "弹簧选型..." their default button:
    // the wizard was started by the command 弹簧选型.
    class SearchFirst {
    public:
        SearchFirst();
        ~SearchFirst();
        SearchFirst(const SearchFirst&) = delete;
        SearchFirst& operator=(const SearchFirst&) = delete;

    private:
        bool previous_;
    };

    ConstraintsDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent = nullptr);

    // The entries as the controls hold them now, their numbers read through `typed`.
    spring::DesignConstraints entries(TypedNumbers& typed) const;

private:
    void updateEnabled();
    void next();
    void search();

    CMecoraDoc& doc_;
    CSpring& spring_;
    QButtonGroup* D2Given_;
    QLineEdit* D2_;
    QButtonGroup* DMaxGiven_;
    QLineEdit* DMax_;
    QButtonGroup* D1MinGiven_;
    QLineEdit* D1Min_;
    QCheckBox* HoMinGiven_;
    QLineEdit* HoMin_;
    QCheckBox* HoMaxGiven_;
    QLineEdit* HoMax_;
    QCheckBox* fatigue_;
    QCheckBox* static_;
    QWidget* cyclesLabel_;
    QComboBox* cycles_;
    QCheckBox* ownTau0_;
    QLineEdit* tau0_;
    QCheckBox* ownSp_;
    QLineEdit* Sp_;
    QWidget* groupLabel_;
    QComboBox* wireGroup_;
    QWidget* resonance_;
    QWidget* nuRLabel_;
    QLineEdit* nuR_;
    QWidget* WLabel_;
    QLineEdit* W_;
};

}  // namespace mecora
