#pragma once
// The About box, dialog 100: the program's icon, its name and version, and 确定.

#include <QDialog>

namespace mecora {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 100;
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace mecora
