#pragma once
// The chart of the initial shear stress τo against the spring index C (control 1108 of the
// extension spring's fine-tuning step). It draws the chart the model gives, with the band of
// recommended τo hatched, and the C and τo lines; the designer drags either line. What a drag
// gives is handed to `onResult`, and the step decides whether the spring takes it.

#include <QWidget>
#include <functional>

#include "mecora/spring/tauochart.h"

namespace mecora {

class TauOChartWidget : public QWidget {
public:
    // `chart` is the step's chart state; it outlives the widget.
    TauOChartWidget(spring::TauOChart& chart, QWidget* parent = nullptr);

    // A new C or τo dragged to; the chart's lines already stand there.
    std::function<void(const spring::ChartResult&)> onResult;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    spring::TauOChart& chart_;
};

}  // namespace mecora
