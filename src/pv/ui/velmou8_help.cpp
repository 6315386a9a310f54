#include "pv/ui/velmou8_help.h"

#include "pv/ui/velmou8_form.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou8_help_table() { Q_INIT_RESOURCE(velmou8_help); }

namespace velmo::pv {

namespace {

enum Velmou8HelpColumn { u8_control, u8_how, u8_key, u8_pictures, u8_pictures_other };

const services::DataTable &velmou8_help_table()
{
    init_velmou8_help_table();
    return services::resource_table(QStringLiteral(":/pv_help/velmou8_help.tsv"), 5);
}

const QStringList *velmou8_help_row(const QString &control)
{
    for (const QStringList &row : velmou8_help_table())
        if (row[u8_control] == control)
            return &row;
    return nullptr;
}

} // namespace

bool toekennen_velmou8_help(const QString &control)
{
    const QStringList *found = velmou8_help_row(control);
    if (!found)
        return false;
    const QStringList &row = *found;
    const QString &how = row[u8_how];
    if (how == QLatin1String("pv"))
        services::fill_help_reference(QStringLiteral("toekennen_voor_zieook_pv"));
    else if (how == QLatin1String("dumax"))
        services::fill_help_reference(QStringLiteral("toekennen_CbB_maxspanningsverliesMouseEnter"));
    else if (how == QLatin1String("reset"))
        services::info_help_reset();
    services::infoHelp.item_tag = row[u8_key];
    const QString &pictures_of_language = services::taal == 0 ? row[u8_pictures] : row[u8_pictures_other];
    const QStringList pictures = pictures_of_language.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pictures.size() && i < qsizetype(services::infoHelp.image_filenaam.size()); ++i)
        services::infoHelp.image_filenaam[std::size_t(i)] = pictures[i];
    return true;
}

void install_velmou8_help(TVelmou8_form &form)
{
    for (const QStringList &row : velmou8_help_table()) {
        const QString naam = row[u8_control];
        QWidget *control = naam == form.objectName() ? &form : form.findChild<QWidget *>(naam);
        if (control)
            form.set_help_action(control, [naam] { toekennen_velmou8_help(naam); });
    }
}

} // namespace velmo::pv
