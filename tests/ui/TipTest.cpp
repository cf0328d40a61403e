// The tips of the windows: hovering the MeV difference shows the engine's Q
// with its sigma, the source of that sigma, the thresholds of an endoergic
// reaction of two nuclei and why the field's last digits differ; hovering a
// detail value shows its sigma and whether it is measured. Both follow
// MassTable.dat as it is on disk when the pointer rests.
//
// The expected numbers are worked by hand below from the shipped AME2020
// files (MassTable.dat is converted from mass.mas20; rct1.mas20, rct2.mas20).
// Mass excesses in keV, with sigma:
//   n   8071.31806 (44)      1H  7288.971064 (13)    2H 13135.722895 (15)
//   3H 14949.81090 (8)       4He 2424.91587 (15)     3Li 28667# (2000#)
//   7Li 14907.10463 (419)    7Be 15768.998 (71)      13C 3125.00933 (23)
// Atomic masses in micro-u: n 1008664.91590, 1H 1007825.031898,
//   2H 2014101.777844, 3H 3016049.28132, 4He 4002603.25413, 7Li 7016003.43426
//   (0.0045), 7Be 7016928.714, 12C 12000000, 13C 13003354.83534, 3Li 3030775#
//   (2147#).
// Tabulated: Q(d,a) of 3H 17589.2999 (5); S(n) of 13C 4946.3087 (5); the
//   beta-decay energy of 7Li -861.8930 (707).

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

const char* const kData = "Data: MassTable.dat (AME2020), rct1.mas20, rct2.mas20; CODATA 2018";
const char* const kConstantReason =
    "· the field converts with 1 u = 931.494013 MeV, the engine with 931.49410242 MeV (CODATA "
    "2018)";

// The pointer rests on the widget: Qt's tooltip event, as the application
// sends it after the hover delay.
QString TipOf(QWidget& widget) {
    QToolTip::hideText();
    const QPoint inside = widget.rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString TipOf(QWidget& window, const char* field) {
    QLineEdit* control = FieldOf(window, field);
    return control != nullptr ? TipOf(*control) : QStringLiteral("<no field %1>").arg(field);
}

QByteArray Name(const char* kind, const char* channel, int row) {
    return QStringLiteral("%1%2(%3)")
        .arg(QLatin1String(kind), QLatin1String(channel))
        .arg(row)
        .toLatin1();
}

// Commits the rows of a channel, one entry each: "Li 7" (Z field, A
// field) or "p" (a particle name alone).
void SetRows(QWidget& window, const char* channel, const QStringList& entries) {
    for (int row = 0; row < entries.size(); ++row) {
        const QStringList parts = entries[row].split(QLatin1Char(' '));
        Type(window, Name("txtZ", channel, row).constData(), parts[0].toLatin1().constData());
        if (parts.size() > 1) {
            Type(window, Name("txtA", channel, row).constData(), parts[1].toLatin1().constData());
        }
        Click(window, Name("cmdSet", channel, row).constData());
    }
}

// A reaction entered as a user enters it: the initial rows, the products,
// then the residual row that the window offers.
void EnterReaction(QWidget& window, const QStringList& initial, const QStringList& products) {
    SetRows(window, "init", initial);
    SetRows(window, "final", products);
    Click(window, "cmdSetfinal(4)");
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A program folder of its own, <root>/bin, holding a copy of the shipped
// MassTable.dat; its data folder <root>/share/nuklidoran2 starts empty.
struct ProgramFolder {
    TempFolder root;
    std::filesystem::path bin = root.path() / "bin";
    std::filesystem::path data = root.path() / "share" / "nuklidoran2";

    ProgramFolder() {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(ExecutableFolder() / "MassTable.dat", bin / "MassTable.dat");
    }
    std::filesystem::path table() const { return bin / "MassTable.dat"; }
};

// The shipped data folder of the build: <build>/share/nuklidoran2.
std::filesystem::path ShippedData() {
    return ExecutableFolder().parent_path() / "share" / "nuklidoran2";
}

}  // namespace

class TipTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpTestApplication(); }
    void cleanup() {
        QToolTip::hideText();
        CloseDetailWindows();
    }

    void differenceTip_data();
    void differenceTip();
    void noRowsNoReaction();
    void detailTip_data();
    void detailTip();
    void tipsFollowTheTableOnDisk();
    void energiesOfAnotherEditionAreNotUsed();
    void hoveringMovesNoControl();
};

void TipTest::differenceTip_data() {
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QStringList>("lines");

    // Q = 13135.722895 + 14949.81090 - 8071.31806 - 2424.91587 = 17589.299865
    // keV from the masses; the tabulated Q(d,a) of 3H is this very reaction:
    // 17589.2999 (5). The masses in quadrature: sqrt(15^2 + 8^2 + 44^2 + 15^2)
    // = 47 (1e-5 keV). The field: (2014101.777844 + 3016049.28132 - 1008664.91590
    // - 4002603.25413) micro-u x 931.494013 MeV/u = 17.5892982; with
    // 931.49410242 it would be 17.5892999.
    QTest::newRow("exoergic d + t -> n + 4He: tabulated Q(d,a), the field's constant")
        << QStringList{"d", "t"} << QStringList{"n"}
        << QStringList{"Q = 17.58929990 ± 0.00000050 MeV",
                       "σ: reaction-energy table: Q(d,a) of t; masses in quadrature ± "
                       "0.00000047 MeV",
                       "The field's 17.589298 differs from 17.589300 because:", kConstantReason,
                       kData};
    // Q = S(n) of 13C + ME(2H) - ME(1H) - ME(n) = 4946.3087 + 13135.722895 -
    // 7288.971064 - 8071.31806 = 2721.742471 keV; sigma sqrt(50^2 + 1.5^2 +
    // 1.3^2 + 44^2) = 67 (1e-5 keV); from the masses alone sqrt(1.5^2 + 1.3^2
    // + 23^2) = 23. The field, 2.7217422, rounds as the engine's value does.
    QTest::newRow("exoergic 12C(d,p)13C: tabulated S(n), the digits agree")
        << QStringList{"C 12", "d"} << QStringList{"p"}
        << QStringList{"Q = 2.72174247 ± 0.00000067 MeV",
                       "σ: reaction-energy table: S(n) of 13C; masses in quadrature ± "
                       "0.00000023 MeV",
                       kData};
    // Q = Qbeta(7Li) + ME(1H) - ME(n) = -861.8930 + 7288.971064 - 8071.31806
    // = -1644.239996 keV, sigma sqrt(707^2 + 0.13^2 + 4.4^2) = 707 (1e-4 keV);
    // from the masses -1644.240366, sigma sqrt(4.19^2 + 0.013^2 + 0.44^2 +
    // 71^2) = 71 (1e-3 keV). Thresholds for a fully stripped beam on a
    // neutral target atom: the beam A u + ME - Z m_e + B_el(Z), B_el(1) =
    // 0.0144381 keV, B_el(3) = 0.1994486 keV (14.4381 Z^2.39 + 1.55468e-6
    // Z^5.35 eV), the target A u + ME, and Q moved by the beam's B_el (the
    // neutron is bare anyway): p on 7Li m_p = 938272.0889721, m_t =
    // 6535365.82157, Q = -1644.2255579, T = -Q (2M - Q) / (2 m_t) = 1880.4912
    // keV; 7Li on p m_b = 6533833.02416, m_t = 938279.07348, Q = -1644.04055,
    // T = 13087.8322 keV; sigma(T) = sigma(Q) (M - Q) / m_target: 0.081 and
    // 0.563 keV. The field: -1765.163742 micro-u x 931.494013 = -1.6442395,
    // with 931.49410242 -1.6442396.
    const QStringList endoergic{
        "Q = -1.644240 ± 0.000071 MeV",
        "σ: mass table's beta-decay energy of 7Li; masses in "
        "quadrature ± 0.000071 MeV",
        "Threshold of bare p on a 7Li atom at rest: 1.880491 ± 0.000081 MeV",
        "Threshold of bare 7Li on a p atom at rest: 13.08783 ± 0.00056 MeV",
        "The field's -1.644239 differs from -1.644240 because:",
        kConstantReason,
        kData};
    QTest::newRow("endoergic 7Li(p,n)7Be: both thresholds, beta-decay column")
        << QStringList{"Li 7", "p"} << QStringList{"n"} << endoergic;
    QTest::newRow("endoergic with the rows the other way round: the same labels")
        << QStringList{"p", "Li 7"} << QStringList{"n"} << endoergic;
    // No product: the residual row takes 12C itself, and every mass cancels.
    QTest::newRow("12C on both sides: exact, the masses cancel")
        << QStringList{"C 12"} << QStringList{}
        << QStringList{"Q = 0.000000 ± 0 MeV", "σ: exact (the masses cancel)", kData};
}

void TipTest::differenceTip() {
    QFETCH(QStringList, initial);
    QFETCH(QStringList, products);
    QFETCH(QStringList, lines);

    MainWindowUnderTest main;
    main->show();
    EnterReaction(*main, initial, products);
    QVERIFY(main.messages.shown.empty());

    QCOMPARE(TipOf(*main, "txtEdiff"), lines.join(QLatin1Char('\n')));
}

void TipTest::noRowsNoReaction() {
    MainWindowUnderTest main;
    main->show();
    QCOMPARE(TipOf(*main, "txtEdiff"), QStringLiteral("Q ± σ shows here once rows are set."));

    // 12C alone, its residual row open: the difference is 12 u, which the
    // engine converts with its own constant: 12 x 931494.10242 keV =
    // 11177.929229 MeV; the field's 12 x 931.494013 = 11177.928156.
    SetRows(*main, "init", {"C 12"});
    QCOMPARE(
        TipOf(*main, "txtEdiff"),
        QStringList(
            {"Mass difference = 11177.929229 ± 0 MeV", "σ: mass uncertainties in quadrature",
             "Not a reaction yet: initial minus final is Z = 6, A = 12.",
             "The field's 11177.928156 differs from 11177.929229 because:", kConstantReason, kData})
            .join(QLatin1Char('\n')));
}

void TipTest::detailTip_data() {
    QTest::addColumn<QString>("nucleus");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");

    const QString measured = QStringLiteral("Measured: an experimental value");
    const QString estimated =
        QStringLiteral("Estimated from systematics (# in the table), not measured");
    const QString data = QStringLiteral("Data: MassTable.dat (AME2020)");
    auto tip = [&](const char* sigma, const QString& kind) {
        return QStringList{QString::fromUtf8(sigma), kind, data}.join(QLatin1Char('\n'));
    };
    // 0.00419 keV
    QTest::newRow("measured: mass excess of 7Li")
        << "Li 7" << 0 << tip("σ = 0.0000042 MeV", measured);
    // 7 x 0.0006 keV (the binding energy per nucleon's sigma)
    QTest::newRow("measured: total binding energy of 7Li")
        << "Li 7" << 2 << tip("σ = 0.0000042 MeV", measured);
    // 0.0045 micro-u
    QTest::newRow("measured: atomic mass of 7Li in u")
        << "Li 7" << 4 << tip("σ = 0.0000000045 u", measured);
    // 2000# keV
    QTest::newRow("estimated: mass excess of 3Li") << "Li 3" << 0 << tip("σ = 2.0 MeV", estimated);
    // 2147# micro-u x 931.494013 MeV/u = 1.99992 MeV
    QTest::newRow("estimated: atomic mass of 3Li in MeV")
        << "Li 3" << 5 << tip("σ = 2.0 MeV", estimated);
    QTest::newRow("not calculable: beta-decay energy of 3Li")
        << "Li 3" << 3 << QStringLiteral("Not calculable: the table gives no value (*).");
}

void TipTest::detailTip() {
    QFETCH(QString, nucleus);
    QFETCH(int, row);
    QFETCH(QString, tip);

    MainWindowUnderTest main;
    main->show();
    SetRows(*main, "init", {nucleus});
    Click(*main, "cmdDetinit(0)");
    QCOMPARE(DetailWindows().size(), 1);
    frmDetail& detail = *DetailWindows().front();

    QCOMPARE(TipOf(detail, QStringLiteral("txtValue(%1)").arg(row).toLatin1().constData()), tip);
}

void TipTest::tipsFollowTheTableOnDisk() {
    ProgramFolder folder;
    RecordingMessages messages;
    frmMain main(folder.bin, messages, [] {});
    main.show();
    EnterReaction(main, {"C 12", "d"}, {"p"});
    Click(main, "cmdDetfinal(4)");
    frmDetail& detail = *DetailWindows().front();

    // No reaction-energy files beside this program: the masses in
    // quadrature, Q = 0 + 13135.722895 - 7288.971064 - 3125.00933 =
    // 2721.742501 keV, sigma 23 (1e-5 keV) as above. From the atomic masses
    // the same difference is 2.7217424973 MeV (above): the two columns, each
    // rounded to its own last digit, part in the sixth decimal here.
    QCOMPARE(TipOf(main, "txtEdiff"),
             QStringLiteral("Q = 2.72174250 ± 0.00000023 MeV\n"
                            "σ: mass uncertainties in quadrature\n"
                            "The field's 2.721742 differs from 2.721743 because:\n"
                            "· the table rounds its mass excesses and atomic masses apart\n"
                            "Data: MassTable.dat (AME2020); CODATA 2018"));

    // 13C gains 1 keV of mass excess on disk: Q becomes 2720.742501 keV,
    // while the rows and the open detail window keep what they read.
    std::string table = ReadFile(folder.table());
    const std::size_t at = table.find("3125.00933");
    QVERIFY(at != std::string::npos);
    table.replace(at, 10, "3126.00933");
    WriteFile(folder.table(), table);

    QCOMPARE(TipOf(main, "txtEdiff"),
             QStringLiteral("Q = 2.72074250 ± 0.00000023 MeV\n"
                            "σ: mass uncertainties in quadrature\n"
                            "The field's 2.721742 differs from 2.720743 because:\n"
                            "· the rows hold masses from before MassTable.dat changed\n"
                            "MassTable.dat has changed since the rows were set.\n"
                            "Data: MassTable.dat (AME2020); CODATA 2018"));
    QCOMPARE(TipOf(detail, "txtValue(0)"),
             QStringLiteral("σ = 0.00000023 MeV\nMeasured: an experimental value\n"
                            "MassTable.dat has changed since this window opened; σ is the "
                            "table's now.\nData: MassTable.dat (AME2020)"));

    // Gone: the tips say so, and nothing else happens.
    std::filesystem::remove(folder.table());
    QCOMPARE(TipOf(main, "txtEdiff"),
             QStringLiteral("No Q ± σ: MassTable.dat: The file does not exist."));
    QCOMPARE(TipOf(detail, "txtValue(0)"),
             QStringLiteral("No σ: MassTable.dat: The file does not exist."));
    QVERIFY(messages.shown.empty());
    QCOMPARE(messages.endRequests, 0);
}

void TipTest::energiesOfAnotherEditionAreNotUsed() {
    // Files named as AME2020's that hold AME2016's energies: refused, the
    // masses in quadrature instead, and the tip says why.
    ProgramFolder folder;
    std::filesystem::copy_file(ShippedData() / "rct1-16.txt", folder.data / "rct1.mas20");
    std::filesystem::copy_file(ShippedData() / "rct2-16.txt", folder.data / "rct2.mas20");
    RecordingMessages messages;
    frmMain main(folder.bin, messages, [] {});
    main.show();
    EnterReaction(main, {"C 12", "d"}, {"p"});

    const QStringList tip = TipOf(main, "txtEdiff").split(QLatin1Char('\n'));
    QCOMPARE(tip.value(1), QStringLiteral("σ: mass uncertainties in quadrature"));
    QVERIFY2(tip.contains(QStringLiteral("Reaction-energy files not read: rct1.mas20: This "
                                         "reaction-energy file is of AME2016, the mass file of "
                                         "AME2020.")),
             qPrintable(tip.join(QLatin1Char('\n'))));

    // The right files, and the tabulated S(n) of 13C carries sigma.
    std::filesystem::copy_file(ShippedData() / "rct1.mas20", folder.data / "rct1.mas20",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(ShippedData() / "rct2.mas20", folder.data / "rct2.mas20",
                               std::filesystem::copy_options::overwrite_existing);
    QCOMPARE(TipOf(main, "txtEdiff").split(QLatin1Char('\n')).value(1),
             QStringLiteral("σ: reaction-energy table: S(n) of 13C; masses in quadrature ± "
                            "0.00000023 MeV"));
}

void TipTest::hoveringMovesNoControl() {
    MainWindowUnderTest main;
    main->show();
    EnterReaction(*main, {"Li 7", "p"}, {"n"});
    Click(*main, "cmdDetinit(0)");
    frmDetail& detail = *DetailWindows().front();
    // The controls of the window (a tip is a window of its own, parented
    // to the field it belongs to).
    auto geometries = [](QWidget& window) {
        QList<QRect> rects;
        for (QWidget* child :
             window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            rects << child->geometry();
        }
        return rects;
    };
    const QList<QRect> mainBefore = geometries(*main);
    const QList<QRect> detailBefore = geometries(detail);
    const QString mainText = TextOf(*main, "txtEdiff");

    QVERIFY(!TipOf(*main, "txtEdiff").isEmpty());
    for (int k = 0; k < 6; ++k) {
        QVERIFY(
            !TipOf(detail, QStringLiteral("txtValue(%1)").arg(k).toLatin1().constData()).isEmpty());
    }
    QCOMPARE(geometries(*main), mainBefore);
    QCOMPARE(geometries(detail), detailBefore);
    QCOMPARE(TextOf(*main, "txtEdiff"), mainText);
}

QTEST_MAIN(TipTest)
#include "TipTest.moc"
