#pragma once
// 弹簧动态设计对话框 (148): the last step of the wizard for a compression spring. The user
// moves the spring index, picks the wire, the inactive coils, the ends, the support and the
// material, rounds D2, Ho or d to their series, or clicks a point of the C–d chart; every
// change goes straight into the working record and the lists follow it. "完  成" ends the
// wizard with the design, "上一步" goes back to the constraints.

#include <QDialog>

#include "mecora/spring/compressiondesign.h"

class QComboBox;
class QLabel;
class QListWidget;
class QSlider;

namespace mecora {

class CMecoraDoc;
class CSpring;
class CdChartWidget;

class CompressionDesignDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 148;

    CompressionDesignDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent = nullptr);

    const spring::CompressionDesignState& state() const { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the outcome of one change: its refusal, or the record and the lists as they are now.
    void apply(const spring::CompressionChange& change);
    // Puts the state into the controls without taking their signals for the user's changes.
    void showState();
    void showMarks();
    void wireTyped();

    CMecoraDoc& doc_;
    CSpring& spring_;
    spring::CompressionDesignState state_;
    bool showing_ = false;

    QSlider* slider_;
    QLabel* index_;
    QLabel* lowLabel_;
    QLabel* highLabel_;
    QComboBox* wire_;
    QComboBox* coils_;
    QComboBox* ends_;
    QComboBox* support_;
    QListWidget* parameters_;
    QListWidget* warnings_;
    QListWidget* materials_;
    CdChartWidget* chart_;
};

}  // namespace mecora
