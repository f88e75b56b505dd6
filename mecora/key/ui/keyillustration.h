#pragma once
// The key illustration: a drawing of the ordinary flat key with its end forms A, B and C,
// its section in shaft and hub, and the symbols of its dimensions (b, h, L, t, t1, c, r),
// so the user can see what the numbers of the wizard measure. The same drawing serves
// every key kind.

#include <QDialog>

namespace mecora {

class KeyIllustrationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 146;

    explicit KeyIllustrationDialog(QWidget* parent = nullptr);
};

}  // namespace mecora
