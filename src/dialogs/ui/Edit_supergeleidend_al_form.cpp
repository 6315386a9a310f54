#include "dialogs/ui/Edit_supergeleidend_al_form.h"

#include "model/definition_globals.h"
#include "model/lijst2.h"
#include "platform/ui/controls.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_supergeleidend_al_form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace velmo::dialogs {

// Named, so that the parts of the dialogs built together stay apart.
namespace supergeleidend_form_parts {

QPointer<TEdit_supergeleidend_al_form> &supergeleidend_form_pointer()
{
    static QPointer<TEdit_supergeleidend_al_form> form;
    return form;
}

} // namespace supergeleidend_form_parts

using namespace supergeleidend_form_parts;

TEdit_supergeleidend_al_form::TEdit_supergeleidend_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_supergeleidend_al_form"), parent),
      ui_(std::make_unique<Ui::Edit_supergeleidend_al_form>())
{
    Ui::Edit_supergeleidend_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

TEdit_supergeleidend_al_form::~TEdit_supergeleidend_al_form() = default;

TEdit_supergeleidend_al_form &Edit_supergeleidend_al_form()
{
    QPointer<TEdit_supergeleidend_al_form> &form = supergeleidend_form_pointer();
    if (!form) {
        form = new TEdit_supergeleidend_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_supergeleidend_al_form() { delete supergeleidend_form_pointer().data(); }

bool doe_edit_supergeleidend(model::lijst2 &zuded)
{
    TEdit_supergeleidend_al_form &form = Edit_supergeleidend_al_form();
    auto *load = form.ui().E_faktor_load;
    auto *impedance = form.ui().E_faktor_impedantie;
    model::lijst290 &s = zuded.supergeleidend;
    load->setText(services::double_to_label(s.faktor_load, false, false, 0, 1));
    impedance->setText(services::double_to_label(s.faktor_impedantie, false, false, 0, 1));
    const model::DefinitionGlobals &g = model::definition_globals();
    if (const int colour = g.kleur_zlk_constructie != 0 ? g.kleur_zlk_constructie : g.kleur_zlk_constructie_default; colour != 0)
        platform::set_colour(form.ui().P_supergeleidend, colour);
    if (form.show_modal() != platform::modal_ok)
        return false;
    s.faktor_load = services::typed_number(load->text()).value_or(s.faktor_load);
    s.faktor_impedantie = services::typed_number(impedance->text()).value_or(s.faktor_impedantie);
    return true;
}

} // namespace velmo::dialogs
