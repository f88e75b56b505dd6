#pragma once
// 键主要设计尺寸: the third step of the key design wizard. The user picks the key length on a
// track bar and, where the kind has them, the end form; the strength check reruns on every
// change, and "下一步" (open only while the key passes) goes on to the size preview.

#include <QDialog>

namespace mecora {

class JIAN;

class KeyMainDimensionsDialog : public QDialog {
public:
    static constexpr int kId = 142;

    // Works on `key` in place; the caller keeps it.
    explicit KeyMainDimensionsDialog(JIAN& key, QWidget* parent = nullptr);

private:
    void next();

    JIAN& key_;
};

}  // namespace mecora
