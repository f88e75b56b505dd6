#pragma once
// A drawing on screen: the sheet in white on grey, as large as the widget allows.

#include <QWidget>

#include "common/drawing/drawing.h"

namespace drawing {

class DrawingWidget : public QWidget {
public:
    explicit DrawingWidget(QWidget* parent = nullptr);

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
};

}  // namespace drawing
