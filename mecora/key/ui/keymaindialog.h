#pragma once
// 键主要设计尺寸: the third step of the key design wizard. The user picks the key length on a
// track bar and, where the kind has them, the end form; the strength check reruns on every
// change, and "下一步" (open only while the key passes) goes on to the size preview.

#include <QDialog>
#include <array>

#include "mecora/key/keymaindims.h"

class QLabel;
class QRadioButton;
class QSlider;
class QPushButton;
class QGroupBox;
class QWidget;

namespace mecora {

class JIAN;

class KeyMainDimensionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 142;

    // Works on `key` in place; the caller keeps it.
    explicit KeyMainDimensionsDialog(JIAN& key, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();
    void trackBarMoved(int position);
    void formChosen(std::int32_t form);
    void display(const KeyMainView& view);
    void placeHubMarker();
    void tellCheckMessages();

    JIAN& key_;
    KeyMainState state_;
    KeyMainView view_;
    KeyMessages lastTold_;
    bool showing_ = false;
    bool opened_ = false;

    QGroupBox* lengthGroup_;
    QLabel* shortestLabel_;
    QLabel* longestLabel_;
    QSlider* trackBar_;
    QLabel* minText_;
    QLabel* maxText_;
    QLabel* lengthNote_;
    QWidget* hubStrip_;
    QWidget* hubLine_;
    QLabel* hubNumber_;
    QLabel* hubLabel_;
    QLabel* heightCaption_;
    QLabel* lengthValue_;
    QLabel* widthValue_;
    QLabel* heightValue_;
    QLabel* shaftValue_;
    QLabel* hubCaption_;
    QLabel* hubValue_;
    std::array<QRadioButton*, 3> forms_{};
    QLabel* tauCaption_;
    QLabel* allowedSigma_;
    QLabel* allowedTau_;
    std::array<QLabel*, 4> values_{};  // σ, τ, a1, a2
    QLabel* verdict_;
    QLabel* friction_;
    QPushButton* next_;
};

}  // namespace mecora
