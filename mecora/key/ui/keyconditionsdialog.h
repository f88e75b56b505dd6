#pragma once
// 键设计条件对话框: the second step of the key design wizard. Part material, connection,
// load, power and speed, and the user's own allowed stresses if he has them; "下一步" fixes
// the key's allowed stresses and goes on to the main dimensions, "上一步" goes back to the
// design input. Both remember the entries in the document for the next run.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace mecora {

class CMecoraDoc;
class JIAN;
struct KeyConditions;

class KeyConditionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 131;

    // Works on the wizard's key `key` in place and on the document's remembered conditions.
    KeyConditionsDialog(CMecoraDoc& doc, JIAN& key, QWidget* parent = nullptr);

    // "上一步", the window's close button and Esc alike: the entries are remembered as they
    // stand, untested, and the wizard goes back.
    void reject() override;

private:
    void showEntries(const KeyConditions& conditions);
    void ownValueSwitched(QCheckBox* box, QLineEdit* edit);
    // The entries that read as numbers; those that do not keep what the document holds.
    KeyConditions entriesAsTheyStand() const;
    void next();

    CMecoraDoc& doc_;
    JIAN& key_;
    QButtonGroup* material_;
    QButtonGroup* joint_;
    QButtonGroup* load_;
    QLineEdit* power_;
    QLineEdit* speed_;
    QCheckBox* ownSigmaOn_;
    QLineEdit* ownSigma_;
    QCheckBox* ownTauOn_;
    QLineEdit* ownTau_;
};

}  // namespace mecora
