#pragma once
// The module chooser: where to begin after a start or a New. It starts a calculation module,
// browses for a saved calculation, reopens a recent one or goes to the main menu; every
// choice runs the main window's own command.
#include "platform/ui/form.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QToolButton;

namespace Ui {
class Kiesmodule_form;
class velmomnu_form;
}

namespace velmo::shell {

class TKiesmodule_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TKiesmodule_form(QWidget *parent = nullptr);
    ~TKiesmodule_form() override;

    // Fills the caption, the recent calculations and the rows, and shows the chooser modally;
    // a browse or a recent calculation chosen runs after the chooser has closed.
    void Wizard_kiezen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void add_row(QToolButton *picture, QToolButton *label, QAction *Ui::velmomnu_form::*menu_item);
    // The row under the mouse shows its caption in bold; leaving it takes the bold away.
    void watch_hover(QWidget *control, QWidget *caption);
    void choose_recent(int index);

    std::unique_ptr<Ui::Kiesmodule_form> ui;
    // The caption each watched picture or label makes bold.
    QHash<QObject *, QWidget *> hover_captions;
    // The recent-file item behind each entry of the list.
    QList<QAction *> recent_items;
    // What follows once the chooser is closed.
    std::function<void()> after_close;
};

TKiesmodule_form &Kiesmodule_form();

void Wizard_kiezen();

} // namespace velmo::shell
