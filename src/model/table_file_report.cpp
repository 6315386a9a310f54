#include "model/table_file_report.h"

#include "services/catalogue.h"
#include "services/dos_error.h"
#include "services/start_checks.h"

namespace velmo::model {

TableFileMessage table_file_message(int error_code, const QString &file_name, int place_number)
{
    const services::Boodschap m = services::catalogue_message(
        u"services.text_file_helpers.1",
        {services::dos_error(error_code), QString::number(place_number), file_name});
    return {m.lines[0], m.lines[1], m.lines[2], m.lines[3], m.lines[4], m.lines[5]};
}

void report_table_file_failure(int error_code, const QString &file_name)
{
    services::tekst_naar_klembord(file_name);  // as the message says
    services::toon_bericht(u"services.text_file_helpers.1",
                           {services::dos_error(error_code), QString::number(crosssection_place_number), file_name});
}

} // namespace velmo::model
