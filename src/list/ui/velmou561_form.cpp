#include "list/ui/velmou561_form.h"

#include "platform/ui/radio_group.h"

#include "ui_velmou561_form.h"

#include <QPointer>

namespace velmo::list {

Tvelmou561_form::Tvelmou561_form(QWidget *parent)
    : Form(QStringLiteral("velmou561_form"), parent), ui_(std::make_unique<Ui::velmou561_form>())
{
    setup_ui(*ui_);
    // A fixed frame with a title and no buttons of its own: it closes only by a choice.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_design_client_size(400, 710);
    connect(ui_->RG_text, &platform::RadioGroup::user_changed, this, [this] { set_modal_result(platform::modal_ok); });
    on_click(this, [this] { FormClick(); });
}

Tvelmou561_form::~Tvelmou561_form() = default;

platform::RadioGroup &Tvelmou561_form::RG_text() { return *ui_->RG_text; }

std::optional<QString> Tvelmou561_form::kies(const QString &prompt, const QStringList &teksten, int rijhoogte)
{
    platform::RadioGroup &group = *ui_->RG_text;
    group.setTitle(prompt);
    group.set_items(QStringList(teksten) << QString());
    group.setFixedHeight(pixels((teksten.size() + 1) * rijhoogte + 10));
    show_modal();
    const int chosen = group.item_index();
    if (chosen < 0)
        return std::nullopt;
    return group.items().value(chosen);
}

void Tvelmou561_form::RG_textClick(int index)
{
    ui_->RG_text->set_item_index(index);
    set_modal_result(platform::modal_ok);
}

void Tvelmou561_form::FormClick()
{
    // The index goes past the list and the group keeps it on its last entry, the empty one.
    ui_->RG_text->set_item_index(int(ui_->RG_text->items().size()) - 1);
    set_modal_result(platform::modal_ok);
}

Tvelmou561_form &velmou561_form()
{
    static QPointer<Tvelmou561_form> form;
    if (!form)
        form = new Tvelmou561_form;
    return *form;
}

} // namespace velmo::list
