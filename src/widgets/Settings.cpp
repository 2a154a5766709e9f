// The choices weekcal remembers for the user, read defensively.

#include "widgets/Settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <string>

#include "runtime/ConfigFolder.h"
#include "runtime/FileText.h"

namespace weekcal {

namespace {

const QString kHolidayColours = QStringLiteral("HolidayColours");
const QString kAlmanacLine = QStringLiteral("AlmanacLine");

bool IsChoiceKey(const QString& key) {
    return key == kHolidayColours || key == kAlmanacLine;
}

// A settings file larger than this is no file weekcal wrote.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

void Complain(const QString& where, const QString& reason) {
    std::fprintf(stderr, "weekcal: %s: %s\n", qUtf8Printable(where), qUtf8Printable(reason));
}

bool IsComment(const QString& line) {
    return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

// Names on standard error each line of the settings text that QSettings
// would skip or misread, and a value of ours that is neither true nor
// false. Lines in other sections than [General] are left alone.
void CheckLines(const QString& fileName, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool general = true;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        const QString where = fileName + QLatin1Char(':') + QString::number(index + 1);
        if (line.isEmpty() || IsComment(line)) continue;
        if (line.startsWith(QLatin1Char('['))) {
            // QSettings reads the section's name up to ']' or the line's end.
            const bool closed = line.endsWith(QLatin1Char(']'));
            if (!closed) Complain(where, "a section without its ']'");
            general =
                line.mid(1, line.size() - (closed ? 2 : 1)).trimmed() == QLatin1String("General");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            Complain(where, "not a setting (KEY=VALUE); skipped");
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (general && IsChoiceKey(key) && value != QLatin1String("true") &&
            value != QLatin1String("false")) {
            Complain(where, key + QStringLiteral(" is true or false, not '") + value +
                                QStringLiteral("'; skipped"));
        }
    }
}

// Reads the file's text for CheckLines; false, after one line on standard
// error, when it cannot be read as a settings file. Only a regular file is
// opened: QSettings would wait for ever on a pipe.
bool CheckFile(const QString& fileName) {
    const FileText file = ReadFileText(fileName.toStdString(), kMaxSettingsBytes);
    if (!file.Found) return true;
    if (!file.Error.empty()) {
        Complain(fileName, QStringLiteral("cannot be read (") + QString::fromStdString(file.Error) +
                               QStringLiteral("); the defaults are used"));
        return false;
    }
    if (file.Content.size() > kMaxSettingsBytes) {
        Complain(fileName, "larger than 1 MiB; the defaults are used");
        return false;
    }
    if (file.Content.find('\0') != std::string::npos) {
        Complain(fileName, "not a text file; the defaults are used");
        return false;
    }
    CheckLines(fileName, QString::fromStdString(file.Content));
    return true;
}

}  // namespace

// Found without QSettings, which opens the file as it is made, and in the
// same folder as the user's days.
QString SettingsFileName() {
    const std::string folder = ConfigFolderPath();
    if (folder.empty()) return {};
    return QFile::decodeName(QByteArray::fromStdString(folder)) + QStringLiteral("/weekcal.conf");
}

MenuChoices ReadMenuChoices() {
    const QString fileName = SettingsFileName();
    if (fileName.isEmpty() || !CheckFile(fileName)) return {};
    const QSettings settings(fileName, QSettings::NativeFormat);
    const auto chosen = [&settings](const QString& key) {
        return settings.value(key).toString() == QLatin1String("true");
    };
    return {chosen(kHolidayColours), chosen(kAlmanacLine)};
}

namespace {

void WriteChoice(const QString& key, bool shown) {
    const QString fileName = SettingsFileName();
    if (fileName.isEmpty()) return;  // no folder: the choice holds until weekcal ends
    // Writing, too, would wait for ever on a file that is no regular file.
    if (const FileText file = ReadFileText(fileName.toStdString(), 0);
        file.Found && !file.Error.empty()) {
        Complain(fileName, QStringLiteral("cannot be written (") +
                               QString::fromStdString(file.Error) +
                               QStringLiteral("); the choice holds until weekcal ends"));
        return;
    }
    QSettings settings(fileName, QSettings::NativeFormat);
    settings.setValue(key, shown);
    settings.sync();
    // A format error was the reading's, and named then; the file is
    // written all the same.
    if (settings.status() == QSettings::AccessError) {
        Complain(settings.fileName(), "cannot be written; the choice holds until weekcal ends");
    }
}

}  // namespace

void WriteHolidayColours(bool shown) {
    WriteChoice(kHolidayColours, shown);
}

void WriteAlmanacLine(bool shown) {
    WriteChoice(kAlmanacLine, shown);
}

}  // namespace weekcal
