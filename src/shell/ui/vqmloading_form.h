#pragma once
// The loading splash: a small borderless window that says what the program is busy with while
// the user interface is blocked (start-up, a new project, zooming), with a step bar that
// advances one step per call and an overall bar at a fraction the caller passes. One splash
// is open at a time; each opening stands 20 pixels right of and below the one before.
#include "platform/ui/form.h"

#include <memory>

class QFrame;
class QLabel;

namespace Ui {
class vqmloading_form;
}

namespace velmo::shell {

class Tvqmloading_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmloading_form(QWidget *parent = nullptr);
    ~Tvqmloading_form() override;
    // What the splash shows: its text, the step bar and the overall bar, each bar on its
    // background.
    QLabel *text_label() const;
    QFrame *step_bar() const;
    QFrame *step_bar_background() const;
    QFrame *overall_bar() const;
    QFrame *overall_bar_background() const;

private:
    std::unique_ptr<Ui::vqmloading_form> ui_;
};

// The cascade back at its start (left 500, top 200) and the step bar 280 pixels wide.
void init_vqmloading();
// Shows the splash with the text of the interface language (English for a language outside
// 0..2), a step bar of `stappen` steps (none for 0) already at its first of stappen + 1
// positions, and the overall bar at `fractie` (shown only with steps and a fraction of at
// least 0).
void open_vqmloading(const QString &tekst_nl, const QString &tekst_en, const QString &tekst_de, int stappen,
                     double fractie);
// The same with a text row of the message catalogue.
void open_vqmloading(QStringView key, int stappen, double fractie);
// One step further (the bar stops at full width) and redrawn at once.
void puntje_vqmloading();
void close_vqmloading();
// The open splash, or nullptr.
Tvqmloading_form *vqmloading_form();

} // namespace velmo::shell
