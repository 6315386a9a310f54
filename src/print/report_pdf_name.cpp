#include "print/report_pdf_name.h"

#include "services/program_state.h"
#include "services/startup_state.h"

#include <QDir>
#include <QFileInfo>

namespace velmo::print {

namespace {

struct ReportWords {
    int kind;
    const char *words[6];
};

const ReportWords report_words[] = {
    {1, {"velmo", "zuded", "Velmo", "Varad ", "Zuded", ""}},
    {3, {"transformator", "transformer", "Transformator", "", "", ""}},
    {4, {"stamvelmo", "trunc", "Stammvelmo", "", "", ""}},
    {13, {"grafiek", "graphics", "Grafik", "Graphique", "Gráfico", ""}},
    {210, {"brandklasse", "fireclass", "Brandklasse", "", "", ""}},
};

} // namespace

QString report_pdf_word(int kind, int language)
{
    if (language < 0 || language > 5)
        language = 1;
    for (const ReportWords &r : report_words)
        if (r.kind == kind)
            return QString::fromUtf8(r.words[language]);
    return QString();
}

QString report_pdf_path(int kind, int language)
{
    QString folder = services::projekt_filepath;
    if (folder.isEmpty())
        folder = services::dir_mijndocs;
    if (folder.isEmpty())
        folder = QDir::homePath();
    QString name = services::projekt_filenaam;
    if (name.size() >= 5 && name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    const QString word = report_pdf_word(kind, language);
    if (!word.isEmpty())
        name += QLatin1Char('_') + word;
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString free_pdf_path(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName());
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace velmo::print
