#include "model/table_file_report.h"

#include "platform/file_paths.h"
#include "platform/text_reader.h"
#include "services/catalogue.h"
#include "services/dos_error.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace velmo::model {

TableFileMessage table_file_message(int error_code, const QString &file_name, int place_number)
{
    const services::Boodschap m = services::catalogue_message(
        u"services.file.open_error_copied_name",
        {services::dos_error(error_code), QString::number(place_number), file_name});
    return {m.lines[0], m.lines[1], m.lines[2], m.lines[3], m.lines[4], m.lines[5]};
}

void report_table_file_failure(int error_code, const QString &file_name)
{
    services::tekst_naar_klembord(file_name);  // as the message says
    services::toon_bericht(u"services.file.open_error_copied_name",
                           {services::dos_error(error_code), QString::number(crosssection_place_number), file_name});
}

bool table_row_numbers(const QString &line, double &first, double &second)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    if (words.size() < 2)
        return false;
    bool ok_first = false;
    bool ok_second = false;
    first = words[0].toDouble(&ok_first); // QString parses in the C locale
    second = words[1].toDouble(&ok_second);
    return ok_first && ok_second && std::isfinite(first) && std::isfinite(second);
}

bool open_table_file(const QString &file_name, int header_lines, platform::TextReader &reader)
{
    const QFileInfo info(file_name);
    const platform::ResolvedPath found = platform::find_file(info.path(), info.fileName());
    // The program's one opening helper tells the user and puts the name on the clipboard.
    if (!services::open_file_read(reader, found.ok() ? found.path : file_name, false, crosssection_place_number))
        return false;
    for (int i = 0; i < header_lines && !reader.at_end(); ++i)
        reader.read_line();
    return true;
}

bool read_table_rows(const QString &file_name, int header_lines, const std::function<bool(const QString &)> &take_row)
{
    platform::TextReader reader;
    if (!open_table_file(file_name, header_lines, reader))
        return false;
    bool any = false;
    while (!reader.at_end()) {
        const QString line = reader.read_line();
        if (line.trimmed().isEmpty())
            continue;
        if (!take_row(line)) {
            report_table_file_failure(platform::io_error::invalid_number, file_name);
            return false;
        }
        any = true;
    }
    if (!any) {
        report_table_file_failure(platform::io_error::read_fault, file_name);
        return false;
    }
    return true;
}

} // namespace velmo::model
