#pragma once
// 弹簧材料选择对话框: the first step of the spring wizard. The user picks a material in the
// tree of the catalogue, sees its hardness, temperature and features, chooses the kind,
// coiling direction and method, precision and use, and goes on with "下一步" to the design
// condition class of the kind chosen. It ends with OK only when the whole wizard was
// completed from here.

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace mecora {

class CMecoraDoc;

class SpringMaterialDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kId = 147;

    // Works on the document's material names and, from "下一步" on, its working spring.
    explicit SpringMaterialDialog(CMecoraDoc& doc, QWidget* parent = nullptr);

    // The catalogue row accepted in this run, -1 before any.
    int acceptedRow() const { return row_; }

private:
    void picked(QTreeWidgetItem* item);
    void next();

    CMecoraDoc& doc_;
    int row_ = -1;
    QTreeWidget* tree_;
    QLabel* name_;
    QLabel* hardnessLabel_;
    QLabel* hardnessUnit_;
    QLabel* hardness_;
    QLabel* temperature_;
    QLabel* features_[5];
    QButtonGroup* kind_;
    QButtonGroup* hand_;
    QButtonGroup* coiling_;
    QComboBox* grade_;
    QComboBox* use_;
    QPushButton* next_;
};

}  // namespace mecora
