#pragma once
// 键设计输入对话框: the first step of the key design wizard. The user picks the kind and
// types the shaft diameter and hub length, with the fit or, for a Woodruff key, its use;
// "下一步" sizes a new key and goes on to the design conditions.

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace mecora {

class CMecoraDoc;
struct KeyDesignInput;

class KeyDesignInputDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 130;

    // Works on the document's running key design (BeginKeyDesign has been called).
    explicit KeyDesignInputDialog(CMecoraDoc& doc, QWidget* parent = nullptr);

private:
    void showEntries(const KeyDesignInput& input);
    void kindChosen();
    void next();

    CMecoraDoc& doc_;
    QListWidget* kinds_;
    QLineEdit* d_;
    QLineEdit* L_;
    QButtonGroup* fit_;
    QButtonGroup* use_;
};

}  // namespace mecora
