#pragma once
// The About box: the program's name, version and description. A click on the form, the
// title or the description closes it.

#include <QWidget>

namespace splinex {

// The program's version: major, minor and revision.
inline constexpr int kVersion[3] = {1, 0, 0};

class frmAbout : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace splinex
