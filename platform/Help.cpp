/*
 * Shows compiled help files in windows with contents, index and search, and keeps the windows of a
 * program by file name. Hilfe finds or builds a HilfeFenster in Oeffnen, which also sets its
 * parent and window flags; Inhalt and Stichwort then choose the page and show the window. Each
 * window has its own help engine, working on a collection file in a temporary folder that the
 * Hilfe object holds. Links from contents, index and search results meet in ZeigeSeite, which
 * loads the page into the browser. The indexes are built after the constructor has started them,
 * so a window can be in use before they are complete.
 */
#include "platform/Help.h"

#include "platform/Application.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace plat {

namespace {

/// Shows pages straight from the compiled help file.
class HilfeBrowser : public QTextBrowser {
public:
    HilfeBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) { }

    // The browser asks here for pages and for what they refer to, such as images and style sheets.
    // Addresses with the scheme qthelp name data inside the .qch file, which only the engine can
    // read.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == "qthelp")
            return engine_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* engine_;
};

} // namespace

bool InstallHelpTranslations()
{
    // -1 means not tried yet, 0 failed, 1 installed. A failure is remembered too, so the file is
    // looked for once per run. The application must exist by then, as it becomes the translator's
    // parent.
    static int geladen = -1;
    if (geladen < 0) {
        auto* uebersetzung = new QTranslator(qApp);
        geladen = uebersetzung->load(QStringLiteral("qt_help_de"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                      ? 1
                      : 0;
        if (geladen)
            QCoreApplication::installTranslator(uebersetzung);
        else
            delete uebersetzung;
    }
    return geladen == 1;
}

HilfeFenster::HilfeFenster(const QString& titel, const QString& qch, const QString& sammlung)
{
    InstallHelpTranslations();
    setObjectName("Hilfe" + titel);
    setWindowTitle("Hilfe: " + titel);
    // Closing only hides the window, so Hilfe can show it again with its page and indexes in
    // place.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(820, 560);

    engine_ = new QHelpEngine(sammlung, this);
    // Registering a help file writes to the collection, so read-only mode has to be off before
    // setupData opens it.
    engine_->setReadOnly(false);
    bereit_ = engine_->setupData();
    // An empty namespace means the .qch file could not be read. A collection that already knows
    // the namespace is left as it is, because registering it a second time would fail and make the
    // window count as unreadable.
    const QString ns = QHelpEngineCore::namespaceName(qch);
    if (bereit_ && !ns.isEmpty() && !engine_->registeredDocumentations().contains(ns))
        bereit_ = engine_->registerDocumentation(qch);
    bereit_ = bereit_ && !ns.isEmpty();

    auto* teiler = new QSplitter(this);
    reiter_ = new QTabWidget(teiler);
    reiter_->setObjectName("Reiter");
    plat::NameControl(reiter_, "Inhalt, Index und Suche");
    QHelpContentWidget* inhalt = engine_->contentWidget();
    inhalt->setObjectName("Inhalt");
    plat::NameControl(inhalt, "Inhaltsverzeichnis");
    reiter_->addTab(inhalt, "Inhalt");

    auto* indexSeite = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexSeite);
    indexFilter_ = new QLineEdit(indexSeite);
    indexFilter_->setObjectName("IndexFilter");
    plat::NameControl(indexFilter_, "Stichwort");
    indexFilter_->setPlaceholderText("Stichwort eingeben");
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setObjectName("Index");
    plat::NameControl(index, "Stichwortverzeichnis");
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index);
    reiter_->addTab(indexSeite, "Index");

    auto* suchSeite = new QWidget;
    auto* suchLayout = new QVBoxLayout(suchSeite);
    QHelpSearchEngine* suche = engine_->searchEngine();
    QHelpSearchQueryWidget* anfrage = suche->queryWidget();
    anfrage->setObjectName("Suchanfrage");
    QHelpSearchResultWidget* ergebnis = suche->resultWidget();
    ergebnis->setObjectName("Suchergebnis");
    // The search widgets' own fields and buttons carry English tips or none.
    if (auto* feld = anfrage->findChild<QLineEdit*>())
        plat::NameControl(feld, "Suchbegriff");
    for (QToolButton* knopf : ergebnis->findChildren<QToolButton*>()) {
        const QString tipp = knopf->toolTip().toLower();
        plat::NameControl(knopf, tipp.contains("first")      ? "Erste Treffer"
                                 : tipp.contains("previous") ? "Vorige Treffer"
                                 : tipp.contains("next")     ? "Nächste Treffer"
                                 : tipp.contains("last")     ? "Letzte Treffer"
                                                             : "Trefferseite");
    }
    for (QTextBrowser* liste : ergebnis->findChildren<QTextBrowser*>())
        plat::NameControl(liste, "Suchergebnisse");
    suchLayout->addWidget(anfrage);
    suchLayout->addWidget(ergebnis);
    reiter_->addTab(suchSeite, "Suche");

    browser_ = new HilfeBrowser(engine_, teiler);
    browser_->setObjectName("Seite");
    plat::NameControl(browser_, "Hilfeseite");
    browser_->setOpenLinks(true);
    teiler->addWidget(reiter_);
    teiler->addWidget(browser_);
    teiler->setSizes({260, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(teiler);

    connect(inhalt, &QHelpContentWidget::linkActivated, this, &HilfeFenster::ZeigeSeite);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { ZeigeSeite(link.url); });
    connect(indexFilter_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The signal carries no text, so the handler reads it from the query widget. A search typed by
    // the user then runs through Suche like one started by a caller.
    connect(anfrage, &QHelpSearchQueryWidget::search, this,
            [this, anfrage] { Suche(anfrage->searchInput()); });
    connect(ergebnis, &QHelpSearchResultWidget::requestShowLink, this, &HilfeFenster::ZeigeSeite);

    // Connected before the builds are started below, so that their end cannot be missed.
    connect(suche, &QHelpSearchEngine::indexingFinished, this, [this] { indiziert_ = true; });
    // The index is built in the background: a keyword asked for meanwhile filters it
    // once it is there.
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, index] { index->filterIndices(indexFilter_->text()); });
    if (bereit_) {
        engine_->contentModel()->createContents(QString());
        engine_->indexModel()->createIndex(QString());
        suche->reindexDocumentation();
    }
}

HilfeFenster::~HilfeFenster() = default;

void HilfeFenster::ZeigeSeite(const QUrl& url) { browser_->setSource(url); }

QString HilfeFenster::SeitenTitel() const { return browser_->documentTitle(); }

void HilfeFenster::ZeigeInhalt()
{
    reiter_->setCurrentIndex(0);
    // The first page of the table of contents.
    const QList<QUrl> docs = engine_->files(engine_->registeredDocumentations().value(0), QString(), "html");
    // Prefers a page named index.html; if several folders have one, the last in the list wins.
    // Without any, the first HTML file is taken, and with no HTML file the browser keeps its page.
    QUrl start;
    for (const QUrl& d : docs)
        if (d.path().endsWith("/index.html"))
            start = d;
    if (start.isEmpty() && !docs.isEmpty())
        start = docs.first();
    if (!start.isEmpty())
        ZeigeSeite(start);
}

void HilfeFenster::ZeigeStichwort(const QString& wort)
{
    reiter_->setCurrentIndex(1);
    // Setting the text filters the index list through textChanged. The page below is looked up in
    // the engine itself, so it does not wait for the index model; if the keyword is unknown, the
    // page shown stays.
    indexFilter_->setText(wort);
    const QList<QHelpLink> links = engine_->documentsForKeyword(wort);
    if (!links.isEmpty())
        ZeigeSeite(links.first().url);
}

void HilfeFenster::Suche(const QString& text)
{
    // The tab numbers 0, 1 and 2 used here, in ZeigeInhalt and in ZeigeStichwort follow the order
    // of the addTab calls in the constructor.
    reiter_->setCurrentIndex(2);
    engine_->searchEngine()->search(text);
}

// ---------------------------------------------------------------------------------

Hilfe::Hilfe(QWidget* eltern, const QString& programm)
    : eltern_(eltern), verzeichnis_(StandardVerzeichnis(QCoreApplication::applicationDirPath(), programm))
{
}

QString Hilfe::StandardVerzeichnis(const QString& programmOrdner, const QString& programm)
{
    // For the folder "/opt/x/bin" and the program "orbitview" the installed path becomes
    // "/opt/x/share/orbitview/hilfe". If neither folder exists, the one beside the program is
    // returned and later named in the message of Oeffnen.
    const QString daneben = programmOrdner + "/hilfe";
    const QString installiert = QDir::cleanPath(programmOrdner + "/../share/" + programm + "/hilfe");
    if (!QFileInfo(daneben).isDir() && QFileInfo(installiert).isDir())
        return installiert;
    return daneben;
}

Hilfe::~Hilfe()
{
    // The windows go before the members do: their engines work on files in the temporary folder,
    // which is removed with `sammlungen_` afterwards. A window that was deleted along with its
    // parent has left a null pointer, and deleting that does nothing.
    Schliessen();
    for (auto& f : fenster_)
        delete f.data();
}

HilfeFenster* Hilfe::Fenster(const QString& name) const { return fenster_.value(name).data(); }

void Hilfe::Schliessen()
{
    for (auto& f : fenster_)
        if (f)
            f->close();
}

HilfeFenster* Hilfe::Oeffnen(const QString& name, QWidget* ueber)
{
    const QString qch = verzeichnis_ + "/" + name + ".qch";
    if (!QFileInfo::exists(qch)) {
        plat::Warnung(ueber ? ueber : eltern_,
                      "Die Hilfedatei \"" + name +
                          ".qch\" wurde nicht gefunden.\nGesucht in: " + verzeichnis_);
        return nullptr;
    }
    // Null for a name not opened yet, and also after the window was deleted along with a dialog it
    // belonged to. It is then built anew and replaces the old entry.
    HilfeFenster* f = fenster_.value(name).data();
    if (!f) {
        if (!sammlungen_)
            sammlungen_ = std::make_unique<QTemporaryDir>();
        f = new HilfeFenster(name, qch, sammlungen_->filePath(name + ".qhc"));
        // A window that is not ready never enters `fenster_`, so the next call tries the file
        // again.
        if (!f->Bereit()) {
            delete f;
            plat::Warnung(ueber ? ueber : eltern_,
                          "Die Hilfedatei \"" + name + ".qch\" kann nicht gelesen werden.");
            return nullptr;
        }
        fenster_.insert(name, f);
        // New help windows open in the middle of the screen, each a little lower right.
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect frei = s->availableGeometry();
            // The new window is already counted: the first is moved by 0 pixels, the second by 24,
            // the third by 48.
            const int versatz = 24 * static_cast<int>(fenster_.size() - 1);
            f->move(frei.center() - QPoint(f->width() / 2, f->height() / 2) + QPoint(versatz, versatz));
        }
    }
    // A window of its own; while a modal dialog is open it becomes that dialog's
    // child window, otherwise the dialog would keep it from taking input.
    // Over a window that stays on top of others it stays on top too, or a window
    // manager would stack it below that window.
    const QWidget* besitzer = ueber ? ueber : (eltern_ ? eltern_->window() : nullptr);
    Qt::WindowFlags art = Qt::Window;
    if (besitzer && besitzer->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        art |= Qt::WindowStaysOnTopHint;
    // setParent hides the window and may move it, so its place is noted first and put back
    // afterwards; Inhalt and Stichwort show it again. Without `ueber` the window is detached from
    // an earlier dialog and no longer deleted with it.
    const QRect lage = f->geometry();
    if (f->parentWidget() != ueber || f->windowFlags() != art)
        f->setParent(ueber ? ueber : nullptr, art);
    f->setGeometry(lage);
    return f;
}

bool Hilfe::Inhalt(const QString& name)
{
    HilfeFenster* f = Oeffnen(name, nullptr);
    if (!f)
        return false;
    f->ZeigeInhalt();
    // The page is set before this, so a new window appears with its content. For a window already
    // open behind others show changes nothing; raise and activateWindow bring it forward.
    f->show();
    f->raise();
    f->activateWindow();
    return true;
}

// An unknown keyword still returns true: the window opens on the filtered index. False means only
// that Oeffnen gave no window.
bool Hilfe::Stichwort(const QString& name, const QString& wort, QWidget* ueber)
{
    HilfeFenster* f = Oeffnen(name, ueber);
    if (!f)
        return false;
    f->ZeigeStichwort(wort);
    f->show();
    f->raise();
    f->activateWindow();
    return true;
}

} // namespace plat
