// Drives the real windows as a user would, for pictures of them and for the
// tests of the end of the program.
//
//   nuk_ui_driver screenshot FOLDER  enters 40Ar + 184W -> 3n + 221U, opens
//                                    the detail window of the residual (its
//                                    beta-decay energy is estimated) and
//                                    saves main.png and detail.png in FOLDER
//   nuk_ui_driver end                sets a row, opens two detail windows,
//                                    prints the count of open windows,
//                                    copies the row's mass and presses End;
//                                    once the event loop has returned it
//                                    prints the loop's exit code, the count
//                                    of close events and the clipboard
//   nuk_ui_driver answer             sets a row and answers every message
//                                    box with OK, printing its title (a
//                                    copy without MassTable.dat beside it
//                                    shows how a fatal table failure ends)

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/Application.h"
#include "ui/MessageBoxes.h"
#include "ui/frmDetail.h"
#include "ui/frmMain.h"

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "nuk_ui_driver: %s\n", why.c_str());
    nuk::EndProcessNow(2);
}

template <typename T>
T& Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        Fail(std::string("no control ") + name);
    }
    return *child;
}

void Type(QWidget& window, const char* name, const char* text) {
    auto& field = Child<QLineEdit>(window, name);
    field.clear();
    QTest::keyClicks(&field, QString::fromLatin1(text));
}

void Click(QWidget& window, const char* name) {
    auto& button = Child<QPushButton>(window, name);
    if (!button.isEnabled()) {
        Fail(std::string(name) + " is disabled");
    }
    QTest::mouseClick(&button, Qt::LeftButton);
}

QList<nuk::frmDetail*> DetailWindows() {
    QList<nuk::frmDetail*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* detail = qobject_cast<nuk::frmDetail*>(widget); detail && detail->isVisible()) {
            windows.append(detail);
        }
    }
    return windows;
}

void EnterReaction(QWidget& window) {
    Type(window, "txtZinit(0)", "Ar");
    Type(window, "txtAinit(0)", "40");
    Click(window, "cmdSetinit(0)");
    Type(window, "txtZinit(1)", "W");
    Type(window, "txtAinit(1)", "184");
    Click(window, "cmdSetinit(1)");
    Type(window, "txtZfinal(0)", "n");
    Type(window, "txtAfinal(0)", "1");
    Type(window, "txtNum(0)", "3");
    Click(window, "cmdSetfinal(0)");
    Click(window, "cmdSetfinal(4)");
}

void Save(QWidget& window, const QString& path) {
    if (!window.grab().save(path, "PNG")) {
        Fail("cannot write " + path.toStdString());
    }
    std::printf("%s\n", qPrintable(path));
}

int Screenshot(nuk::frmMain& window, const QString& folder) {
    EnterReaction(window);
    Click(window, "cmdDetfinal(4)");
    const QList<nuk::frmDetail*> details = DetailWindows();
    if (details.size() != 1 || !QTest::qWaitForWindowExposed(details.front())) {
        Fail("the detail window did not open");
    }
    QTest::qWait(300);
    QDir().mkpath(folder);
    Save(window, folder + QStringLiteral("/main.png"));
    Save(*details.front(), folder + QStringLiteral("/detail.png"));
    return 0;
}

// Counts the close events of every window of the program.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            ++closes;
        }
        return false;
    }
};

int End(QApplication& app, nuk::frmMain& window) {
    CloseCounter counter;
    app.installEventFilter(&counter);
    QTimer::singleShot(0, &window, [&window] {
        Type(window, "txtZinit(0)", "C");
        Type(window, "txtAinit(0)", "12");
        Click(window, "cmdSetinit(0)");
        Click(window, "cmdDetinit(0)");
        Click(window, "cmdDetinit(0)");
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            open += widget->isVisible() ? 1 : 0;
        }
        std::printf("open windows: %d\n", open);
        auto& mass = Child<QLineEdit>(window, "txtAvalinit(0)");
        QTest::mouseDClick(&mass, Qt::LeftButton, Qt::NoModifier, mass.rect().center());
        Click(window, "cmdEnd");
    });
    const int exitCode = QApplication::exec();
    std::printf("loop returned: %d\nclose events: %d\nclipboard: %s\n", exitCode, counter.closes,
                qPrintable(QGuiApplication::clipboard()->text()));
    app.removeEventFilter(&counter);
    for (nuk::frmDetail* detail : DetailWindows()) {
        delete detail;
    }
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuk::SetUpApplication(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        Fail("usage: nuk_ui_driver screenshot FOLDER | end");
    }

    // A message box would wait for a user who is not there.
    const bool answer = args[1] == QStringLiteral("answer");
    QTimer watchdog;
    watchdog.setInterval(200);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (!answer) {
            Fail("message: " + box->text().toStdString());
        }
        std::printf("message: %s\n", qPrintable(box->windowTitle()));
        std::fflush(stdout);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    watchdog.start();

    nuk::MessageBoxes messages([] { nuk::EndProcessNow(EXIT_FAILURE); });
    const auto tableFolder = nuk::TableFolder(messages);
    if (!tableFolder) {
        return EXIT_FAILURE;
    }
    nuk::frmMain window(*tableFolder, messages, [] { nuk::EndEventLoop(EXIT_SUCCESS); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        Fail("the main window was not shown");
    }
    if (args[1] == QStringLiteral("screenshot") && args.size() == 3) {
        return Screenshot(window, args[2]);
    }
    if (args[1] == QStringLiteral("end")) {
        return End(app, window);
    }
    if (answer) {
        Type(window, "txtZinit(0)", "C");
        Type(window, "txtAinit(0)", "12");
        Click(window, "cmdSetinit(0)");
        std::printf("set returned\n");
        return 0;
    }
    Fail("unknown command");
}
