#pragma once
// Draws a train picture (cogalloc/trainpicture.h) into a rectangle, to scale, on the screen
// and on paper alike; the widget that shows it and prints it.

#include <QWidget>
#include <optional>

#include "cogalloc/trainpicture.h"

class QPainter;
class QPrinter;

namespace cogalloc {

// `caption` goes above the picture: the row the train comes from.
void paintTrain(QPainter& painter, const QRectF& area, const TrainPicture& picture, const QString& caption);

class TrainView : public QWidget {
    Q_OBJECT

public:
    explicit TrainView(QWidget* parent = nullptr);

    // The train to show; nothing shows a hint instead.
    void showTrain(const SearchInput& in, const Candidate& z, const QString& caption);
    void clearTrain();
    bool hasTrain() const { return picture_.has_value(); }
    const std::optional<TrainPicture>& picture() const { return picture_; }

    // Prints the picture on one page through the print preview.
    void print();
    void printTo(QPrinter& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TrainPicture> picture_;
    QString caption_;
};

}  // namespace cogalloc
