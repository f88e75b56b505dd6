/*
 * Builds the controls and layout shared by the spring wizard's steps: number edits, the default
 * "下一步" button, the back button and a two-column step layout with the buttons at the bottom right.
 */
#include "stepcontrols.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/toolkit.h"

namespace mecora {

QLineEdit* numberEdit(int id, double value, QWidget* parent)
{
    auto* edit = withId(new QLineEdit(parent), id);
    setNumber(edit, value);
    return edit;
}

// 15 significant digits in 'g' form: 0.1 shows as 0.1 without binary noise, and 1e-20 keeps its
// exponent.
void setNumber(QLineEdit* edit, double value) { edit->setText(QString::number(value, 'g', 15)); }

QPushButton* nextButton(int id, QWidget* parent)
{
    // Made the default button, so Enter in a step goes to the next one.
    auto* button = withId(new QPushButton(QCoreApplication::translate("mecora::StepControls", "下一步"), parent), id);
    button->setDefault(true);
    return button;
}

QPushButton* backButton(const QString& text, QWidget* parent)
{
    return withId(new QPushButton(text, parent), kIdCancel);
}

void layOutStep(QDialog* dialog, QLayout* left, QLayout* right, QPushButton* next, QPushButton* back, bool leftGrows)
{
    auto* columns = new QHBoxLayout;
    // The left column stretches when leftGrows or when there is no right column; otherwise the
    // right column takes the extra width.
    columns->addLayout(left, leftGrows || !right ? 1 : 0);
    if (right)
        columns->addLayout(right, leftGrows ? 0 : 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(dialog);
    // Only the columns take the extra height; the button row stays at the bottom.
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

}  // namespace mecora
