#pragma once
// 键尺寸预览对话框: the last step of the key design wizard, listing every dimension of the
// designed key. "完成" ends the wizard with OK, "上一步" goes back to the main dimensions.

#include <QDialog>

namespace mecora {

class JIAN;

class KeyPreviewDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 135;

    explicit KeyPreviewDialog(const JIAN& key, QWidget* parent = nullptr);
};

}  // namespace mecora
