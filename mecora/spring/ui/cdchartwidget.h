#pragma once
// The C–d chart of the compression spring's fine-tuning dialog (control 1091): a white area
// that paints what the chart model (mecora/spring/cdchart.h) returns, in its order, and maps
// the mouse to a spring index C and a wire diameter d through the model's scale. Its labels,
// ticks and read-out lie outside the white area, so the widget keeps margins around it.
//
// The chart shows the inputs it was last given: the dialog hands it new ones when a change
// asks for the chart to be redrawn, so the grid does not move under the mouse while the user
// clicks through it.

#include <QPoint>
#include <QWidget>

#include "mecora/spring/cdchart.h"

namespace mecora {

class CdChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit CdChartWidget(QWidget* parent = nullptr);

    void setInputs(const spring::CdInputs& inputs);
    // What is drawn now, for the white area's present size.
    const spring::CdChart& chart() const { return chart_; }
    // The white area's top-left corner in the widget.
    QPoint origin() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A left click on the white area: the index and wire diameter under the pointer.
    void pointClicked(double C, double d);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuild();
    // The pixel of the white area under a widget position, or nothing outside it.
    bool chartPoint(const QPointF& position, spring::CdPoint& p) const;

    spring::CdInputs inputs_;
    spring::CdChart chart_;
    bool hasPointer_ = false;  // the read-out shows the last point the pointer was over
    spring::CdPoint pointer_;
};

}  // namespace mecora
