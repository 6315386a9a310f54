#include "zuded/ui/velmou1_hint_fragments.h"

#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "zuded/ui/hint_table.h"
#include "zuded/ui/velmou1_form.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_hint_tables() { Q_INIT_RESOURCE(hints); }

namespace velmo::zuded::hint {

QString stuk(const char *group, const char *key)
{
    static const bool initialised = [] {
        init_hint_tables();
        return true;
    }();
    (void)initialised;
    return hint_text(QString::fromLatin1(group), QString::fromLatin1(key), services::taal);
}

QString plain(double value) { return services::double_to_label(value, false, false, 0, 0); }
QString exponent(double value) { return services::double_to_label(value, true, false, 0, 0); }
QString both(double value) { return services::double_to_label(value, true, true, 0, 0); }
QString whole(int value) { return services::int_to_label(value, 0, 0); }

int error_number(int dutch)
{
    const int taal = services::taal;
    return dutch + (taal >= 0 && taal <= 2 ? taal : 1);
}

void set_tip(QWidget *control, const QString &text) { platform::set_hint(control, text); }

QString tip(const QWidget *control) { return platform::hint(control); }

} // namespace velmo::zuded::hint
