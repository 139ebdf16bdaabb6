// The programs' start-up scaling on a real X server (Xvfb, 1920 x 1080): the factor that
// fills the screen, the option and variable that keep the design size, a factor already
// in force, and the environment that programs started later inherit.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class EchterBildschirm : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        server = new QProcess;
        // -displayfd: the server picks a free display and writes its number when ready.
        // -noreset: by default the server resets whenever its last client disconnects and
        // refuses connections until it is back; every probe is such a last client (twice:
        // its measuring application and the real one), and on a busy machine the next
        // connection came during the reset ("could not connect to display").
        server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server->waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && server->waitForReadyRead(20000))
            number += server->readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    static void TearDownTestSuite()
    {
        if (server) {
            server->terminate();
            server->waitForFinished(5000);
            delete server;
            server = nullptr;
        }
    }
    void SetUp() override
    {
        if (display.isEmpty())
            GTEST_SKIP() << "no Xvfb to start";
    }

    /// The probe's report line, started with `vars` set (an empty value unsets).
    static std::string Start(const QStringList& args, const std::vector<std::pair<QString, QString>>& vars)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "PHYSIK_ORIGINALGROESSE", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : vars)
            env.insert(name, value);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(PROBE_PATH), args);
        if (!probe.waitForFinished(60000))
            return "(no answer)";
        const QByteArray out = probe.readAllStandardOutput().trimmed();
        if (out.isEmpty()) // the report is missing: say why, so a failure tells its cause
            return "(exit " + std::to_string(probe.exitCode()) + ") " +
                   probe.readAllStandardError().trimmed().toStdString();
        return out.toStdString();
    }

    static inline QProcess* server = nullptr;
    static inline QString display;
};

// Screen readers see a window, a graphic, a pane, a table and a button (QAccessible's
// role numbers in hex), also in a program scaled with a measuring application first.
#define kRollen "9,28,10,18,2b"

TEST_F(EchterBildschirm, FaktorOptionUndVariable)
{
    struct Fall {
        QStringList args;
        std::vector<std::pair<QString, QString>> vars;
        const char* report;
    };
    // 1080 / 768 = 1.40625: the logical screen becomes 1365 x 768, the design height.
    for (const Fall& f : {
             Fall{{}, {}, "factor=1.40625 screen=1365x768 env=- args=1 roles=" kRollen},
             Fall{{"--originalgroesse"}, {}, "factor=1 screen=1920x1080 env=- args=1 roles=" kRollen},
             Fall{{},
                  {{"PHYSIK_ORIGINALGROESSE", "1"}},
                  "factor=1 screen=1920x1080 env=- args=1 roles=" kRollen},
             Fall{{},
                  {{"PHYSIK_ORIGINALGROESSE", "0"}},
                  "factor=1.40625 screen=1365x768 env=- args=1 roles=" kRollen},
             // A laptop's own factor 2: the logical screen is 960 x 540, so the fit is
             // 45/64 and the product fills the screen again; later programs get the 2.
             Fall{{},
                  {{"QT_SCALE_FACTOR", "2"}},
                  "factor=1.40625 screen=1365x768 env=2 args=1 roles=" kRollen},
             Fall{{"--originalgroesse"},
                  {{"QT_SCALE_FACTOR", "2"}},
                  "factor=2 screen=960x540 env=2 args=1 roles=" kRollen},
         })
        EXPECT_EQ(Start(f.args, f.vars), f.report) << f.args.join(' ').toStdString();
}

} // namespace
