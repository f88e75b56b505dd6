#pragma once
// 压缩弹簧设计条件分类对话框 (154) and 拉伸弹簧设计条件分类对话框 (153): which data of the spring
// are known. Three classes for a compression spring, five for an extension spring (with or
// without initial tension); "下一步" goes on to the design conditions of that class.

#include <QDialog>

class QButtonGroup;

namespace mecora {

class CMecoraDoc;
class CSpring;

class ConditionClassDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCompressionId = 154;
    static constexpr int kExtensionId = 153;

    // The dialog of the kind of `spring`, the document's working record.
    ConditionClassDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent = nullptr);

    int conditionClass() const;

private:
    void next();

    CMecoraDoc& doc_;
    CSpring& spring_;
    QButtonGroup* classes_;
};

}  // namespace mecora
