#pragma once
// The program's own pictures: the toolbar's images, the window icon and the illustration
// of a spline on the parameter form.

#include <QIcon>
#include <QWidget>

namespace splinex {

enum class ToolImage { Open, Save, Copy, Cut, Paste, ExternalSpline, InternalSpline, Exit };

QIcon toolIcon(ToolImage image);

// The window icon: the end view of a spline shaft.
QIcon applicationIcon();

// An end view of a spline shaft (external teeth) or hub (internal teeth) with its pitch
// circle.
class SplinePicture : public QWidget {
public:
    SplinePicture(bool shaft, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shaft_;
};

}  // namespace splinex
