#include "dialogs/ui/screen_section_overview.h"

#include "engineering/zuded_predicates.h"
#include "help/ui/vqmhelp_form.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/startup_state.h"

namespace velmo::dialogs {

namespace {

// The pair of conductor and screen materials an overview exists for; empty for any other.
QString material_pair(const model::lijst2 &zuded)
{
    const bool copper = engineering::is_koper(zuded.velmotype_volgnr);
    const bool aluminium = engineering::is_aluminium(zuded);
    const bool copper_screen = engineering::is_koperafscherming(zuded);
    const bool aluminium_screen = engineering::is_aluminiumafscherming(zuded);
    if (copper && copper_screen)
        return QStringLiteral("CuCu");
    if (copper && aluminium_screen)
        return QStringLiteral("CuAl");
    if (aluminium && copper_screen)
        return QStringLiteral("AlCu");
    if (aluminium && aluminium_screen)
        return QStringLiteral("AlAl");
    return {};
}

} // namespace

void tonen_afscherming_doorsnede(const model::lijst2 &zuded)
{
    model::toon_melding(model::NoticeFlag::getoond_B_afscherming_infoClick,
                        services::catalogue_message(QStringLiteral("dialogs.screen.net_sections_overview")));
    const QString pair = material_pair(zuded);
    if (pair.isEmpty()) {
        services::toon_bericht(QStringLiteral("dialogs.screen.no_material_data"));
        return;
    }
    static const char *const languages[] = {"nl", "en", "de"};
    if (services::taal < 0 || services::taal > 2)
        return;
    const QString file = services::dir_pictures + QStringLiteral("/Crosssection_mm2_") + pair + QStringLiteral("_overview_")
                         + QString::fromLatin1(languages[services::taal]) + QStringLiteral(".png");
    const QStringView title = u"dialogs.screen_section_overview.title";
    help::open_help_picture_window(services::catalogue_text(title, 0), services::catalogue_text(title, 1),
                                   services::catalogue_text(title, 2), file);
}

} // namespace velmo::dialogs
