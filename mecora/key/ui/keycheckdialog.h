#pragma once
// 键强度校核: the user types a key's dimensions and the conditions it works under, and "校核"
// checks it and shows the verdict in 平键校核. Nothing of it reaches a document.

#include <QDialog>
#include <memory>

#include "mecora/key/keycheck.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace mecora {

class KeyCheckDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 134;

    explicit KeyCheckDialog(QWidget* parent = nullptr);
    ~KeyCheckDialog() override;

    // The record of the last check, replaced at each check and freed when the dialog closes;
    // null before the first.
    const JIAN* lastCheckedKey() const { return key_.get(); }

    void done(int result) override;

private:
    void chooseKind(int row);
    void check();
    KeyCheckEntries entries() const;

    std::int32_t kind_ = kKindFlat;
    QListWidget* kinds_;
    QLineEdit *b_, *h_, *L_, *t_, *c_, *f_;
    QButtonGroup* forms_;
    QLineEdit *power_, *speed_, *shaftD_;
    QComboBox *load_, *material_, *joint_;
    QCheckBox *ownSigmaOn_, *ownTauOn_;
    QLineEdit *ownSigma_, *ownTau_;
    std::unique_ptr<JIAN> key_;
};

// 键校核: runs the check dialog modally.
void OnKeyCheck(QWidget* parent);

}  // namespace mecora
