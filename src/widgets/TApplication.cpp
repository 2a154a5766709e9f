// The application object: Qt's application, the forms, the error box.

#include "widgets/TApplication.h"

#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "widgets/Accessibility.h"

namespace weekcal {

TApplication* Application = nullptr;

namespace {

QtMessageHandler handlerBeforeStart = nullptr;

// Qt aborts the process after a fatal message, which its platform gives
// when it cannot connect to the display that DISPLAY or WAYLAND_DISPLAY
// names (a server that has gone, a closed SSH tunnel). While Qt starts,
// messages show as usual, and a fatal one then ends the program with
// status 1 instead: no abort, no core file.
void StartingMessageHandler(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (handlerBeforeStart) {
        handlerBeforeStart(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    if (type != QtFatalMsg) return;
    std::fputs("weekcal: cannot open a display (Qt could not start its platform)\n", stderr);
    std::_Exit(1);
}

bool GuardStarting() {
    handlerBeforeStart = qInstallMessageHandler(StartingMessageHandler);
    return true;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : startingGuarded_(GuardStarting()),
      qtApplication_(argc, argv),
      title_(TitleFromPath(QCoreApplication::applicationFilePath())),
      presenter_(MessageBoxPresenter),
      formatSettings_(UserFormatSettings()),
      clock_(ReadLocalClock) {
    qInstallMessageHandler(handlerBeforeStart);
    startingGuarded_ = false;
    Application = this;
    QCoreApplication::setApplicationName(title_);
    // Ties the windows to the desktop entry, e.g. for the Wayland app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.weekcal.weekcal"));
    // The program's icon, compiled into it, labels all its windows; each
    // size is drawn for itself, so a dense screen gets a sharp one.
    // Each picture is read by the format it is known to have: a reader left
    // to guess loads every image format plugin to ask it first.
    const auto picture = [](const QString& path, const char* format) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    };
    QIcon icon;
    icon.addPixmap(picture(QStringLiteral(":/weekcal.xpm"), "xpm"));
    icon.addPixmap(picture(QStringLiteral(":/weekcal-16.xpm"), "xpm"));
    icon.addPixmap(picture(QStringLiteral(":/weekcal-64.xpm"), "xpm"));
    QApplication::setWindowIcon(icon);
    InstallAccessibility();
    LoadToolkitTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool TApplication::LoadToolkitTranslations(const QString& directory) {
    QCoreApplication::removeTranslator(&toolkitTranslator_);
    if (!toolkitTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 directory)) {
        return false;
    }
    QCoreApplication::installTranslator(&toolkitTranslator_);
    return true;
}

TApplication::~TApplication() {
    for (const QPointer<TForm>& form : forms_) delete form.data();
    Application = nullptr;
}

QString TApplication::TitleFromPath(const QString& programPath) {
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::Adopt(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run() {
    if (!mainForm_) return 0;
    mainForm_->show();
    return QApplication::exec();
}

QString TApplication::ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void TApplication::MessageBoxPresenter(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void TApplication::ShowException(const std::exception& error) {
    presenter_(title_, ErrorBoxText(QString::fromUtf8(error.what())));
}

}  // namespace weekcal
