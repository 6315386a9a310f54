#include "services/file_dialogs.h"

#include "services/catalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace velmo::services {

namespace {

struct FileDialogRow {
    FileDialog which;
    bool save;
    std::u16string_view title;
    std::array<std::u16string_view, 2> filters;   // offered in this order; the second may be empty
};

constexpr FileDialogRow file_dialog_rows[] = {
    // The backup Save keeps of a project opens as the project it holds.
    {FileDialog::project_open, false, u"services.file_dialog.project_open",
     {u"services.file_filter.project", u"services.file_filter.project_backup"}},
    {FileDialog::project_save_as, true, u"services.file_dialog.project_save_as", {u"services.file_filter.project"}},
    {FileDialog::parameter_set_export, true, u"services.file_dialog.parameter_set_export",
     {u"services.file_filter.parameter_set"}},
    {FileDialog::parameter_sets_export, true, u"services.file_dialog.parameter_sets_export",
     {u"services.file_filter.parameter_sets"}},
    {FileDialog::parameter_set_import, false, u"services.file_dialog.parameter_set_import",
     {u"services.file_filter.parameter_set"}},
    {FileDialog::parameter_sets_import, false, u"services.file_dialog.parameter_sets_import",
     {u"services.file_filter.parameter_sets"}},
    {FileDialog::settings_backup, true, u"services.file_dialog.settings_backup", {u"services.file_filter.settings"}},
    {FileDialog::settings_restore, false, u"services.file_dialog.settings_restore", {u"services.file_filter.settings"}},
    {FileDialog::calculations_folder, false, u"services.file_dialog.calculations_folder", {u"services.file_filter.any"}},
    {FileDialog::setup_save, true, u"services.file_dialog.setup_save", {u"services.file_filter.setup"}},
    {FileDialog::print_logo, false, u"services.file_dialog.print_logo", {u"services.file_filter.logo"}},
    {FileDialog::user_construction_export, true, u"services.file_dialog.user_construction_export",
     {u"services.file_filter.user_construction"}},
    {FileDialog::user_construction_import, false, u"services.file_dialog.user_construction_import",
     {u"services.file_filter.user_construction"}},
    {FileDialog::user_protection_export, true, u"services.file_dialog.user_protection_export",
     {u"services.file_filter.user_protection"}},
    {FileDialog::user_protection_import, false, u"services.file_dialog.user_protection_import",
     {u"services.file_filter.user_protection"}},
    {FileDialog::zuded_csv_export, true, u"services.file_dialog.zuded_csv_export", {u"services.file_filter.csv"}},
    {FileDialog::list_csv_export, true, u"services.file_dialog.list_csv_export", {u"services.file_filter.csv"}},
    {FileDialog::list_csv_import, false, u"services.file_dialog.list_csv_import", {u"services.file_filter.csv"}},
    {FileDialog::network_result_csv_export, true, u"services.file_dialog.network_result_csv_export",
     {u"services.file_filter.csv"}},
    {FileDialog::trunk_csv_export, true, u"services.file_dialog.trunk_csv_export", {u"services.file_filter.csv"}},
    {FileDialog::trunk_csv_import, false, u"services.file_dialog.trunk_csv_import", {u"services.file_filter.csv"}},
};

QString file_dialog_text(std::u16string_view key)
{
    return interface_text(QStringView(key.data(), qsizetype(key.size())));
}

} // namespace

platform::FileChoice file_dialog(FileDialog which)
{
    const auto row = std::find_if(std::begin(file_dialog_rows), std::end(file_dialog_rows),
                                  [which](const FileDialogRow &r) { return r.which == which; });
    platform::FileChoice choice;
    if (row == std::end(file_dialog_rows))
        return choice;
    QStringList filters;
    for (const std::u16string_view filter : row->filters)
        if (!filter.empty())
            filters.append(file_dialog_text(filter));
    choice.save = row->save;
    choice.title = file_dialog_text(row->title);
    choice.filter = filters.join(QStringLiteral(";;"));
    return choice;
}

} // namespace velmo::services
