// SPDX-License-Identifier: MIT
#include "UpdaterBench.h"
#include <TavikLauncherPlatform/Linux/Updates/AppcastReader.h>
#include <TavikLauncherPlatform/Linux/Updates/UpdateUrls.h>

#include <QTest>

#include <Support/Table.h>

using namespace Tavik;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Test::fetch;
using Test::Table;

namespace {

const QUrl feedUrl(u"https://example.org/tavik/feed.xml"_s);
const QByteArray signature = QByteArray(64, 's').toBase64();
const Test::Signer signer;

QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
           "xmlns:s=\"http://www.andymatuschak.org/xml-namespaces/sparkle\" "
           "xmlns:t=\"urn:tavik-launcher:feed\">\n"
           "<channel><title>Changes</title><link>https://example.org</link>"
        + items + "</channel></rss>";
}

QByteArray file(const QByteArray& more = {})
{
    return "<enclosure url='a' length='5' s:edSignature='" + signature + "' " + more + "/>";
}

QByteArray version(const QByteArray& more = {})
{
    return "<s:version>2</s:version>" + more;
}

AppcastItem only(const QByteArray& content)
{
    const AppcastFeed read
        = AppcastReader::read(feed("<item>" + content + "</item>"), {feedUrl, signer.publicKey});
    return read.items.size() == 1 && !read.error ? read.items.first() : AppcastItem();
}

/// The signature of what is said of the file below.
QByteArray statement(qint64 length = 5)
{
    const UpdateStatement said{.version = u"2000"_s,
                               .length = length,
                               .kind = u"appimage"_s,
                               .processor = u"x86_64"_s,
                               .digest = QByteArray(32, '\x2a')};
    return signer.sign(said.text());
}

} // namespace

/// What a feed says, and what of it is believed.
class FeedTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everythingThatIsDocumentedIsRead()
    {
        const AppcastItem read
            = only(R"(
            <title> Version 2 &amp; more </title><link>https://example.org/2</link>
            <s:version>2000</s:version><s:shortVersionString>2.0</s:shortVersionString>
            <s:channel>beta</s:channel><s:phasedRolloutInterval>86400</s:phasedRolloutInterval>
            <s:releaseNotesLink> notes/2.html </s:releaseNotesLink>
            <pubDate>Mon, 05 Oct 2015 19:20:11 +0200</pubDate>
            <description s:format="markdown"><![CDATA[ *New* <b>]]></description>
            <s:minimumSystemVersion>5.10</s:minimumSystemVersion>
            <s:maximumSystemVersion>7</s:maximumSystemVersion>
            <s:criticalUpdate s:version="1500"></s:criticalUpdate>
            <s:informationalUpdate><s:version>1400</s:version><other/>
              <s:belowVersion>1000</s:belowVersion></s:informationalUpdate>
            <s:deltas><enclosure url="delta" length="1"/></s:deltas>
            <x:version xmlns:x="https://example.org/x">9</x:version>
            <enclosure url="/files/Tavik%20Launcher.AppImage" length="5"
                       type="application/x-appimage" s:os="linux" t:processor="x86_64" t:sha256=")"
                   + QByteArray("2a").repeated(32) + R"(" t:statement=")" + statement()
                   + R"(" s:edSignature=")" + signature + R"("/>)");
        AppcastItem expected;
        expected.update.versionString = u"2000"_s;
        expected.update.displayVersionString = u"2.0"_s;
        expected.update.title = u"Version 2 & more"_s;
        expected.update.date = QDateTime({2015, 10, 5}, {17, 20, 11}, Qt::UTC);
        expected.update.releaseNotes
            = {.format = ReleaseNotes::Format::markdown, .text = u"*New* <b>"_s};
        expected.update.releaseNotesUrl = QUrl(u"https://example.org/tavik/notes/2.html"_s);
        expected.update.infoUrl = QUrl(u"https://example.org/2"_s);
        expected.channel = u"beta"_s;
        expected.minimumSystemVersion = u"5.10"_s;
        expected.maximumSystemVersion = u"7"_s;
        expected.phasedRolloutInterval = 24h;
        expected.isMarkedCritical = true;
        expected.criticalBelowVersion = u"1500"_s;
        expected.isMarkedInformational = true;
        expected.informationalVersions = {u"1400"_s, u"<1000"_s};
        expected.enclosures
            = {{.url = QUrl(u"https://example.org/files/Tavik%20Launcher.AppImage"_s),
                .length = 5,
                .signature = QByteArray(64, 's'),
                .digest = QByteArray(32, '\x2a'),
                .mimeType = u"application/x-appimage"_s,
                .processor = u"x86_64"_s,
                .isForLinux = true,
                .isStated = true,
                .fault = {}}};
        QVERIFY(read == expected);
    }

    void otherFormsMeanTheSame_data()
    {
        const Table<QByteArray, QByteArray> row;
        const QByteArray linux = file("s:os='linux'");
        const QByteArray german = "<description xml:lang='de'>Neu</description>";
        const QByteArray english = "<description xml:lang='en-GB'>New</description>";
        const QByteArray any = "<description>New</description>";
        row("versions of the enclosure",
            file("s:version='2' s:shortVersionString='2.0'"),
            version("<s:shortVersionString>2.0</s:shortVersionString>" + file()));
        row("a critical mark",
            version("<s:tags><a/><s:criticalUpdate/></s:tags>" + file()),
            version("<s:criticalUpdate/>" + file()));
        row("notes without a format",
            version("<description><![CDATA[<b>]]></description>" + file()),
            version("<description s:format='html'>&lt;b&gt;</description>" + file()));
        row("another namespace", version(QByteArray(linux).replace("<e", "<s:e")), version(linux));
        row("English notes", version(german + english + file()), version(any + file()));
    }

    void otherFormsMeanTheSame()
    {
        const auto [other, usual] = fetch<QByteArray, QByteArray>();
        const AppcastItem read = only(other);
        QCOMPARE(read.update.versionString, u"2"_s);
        QVERIFY(read == only(usual));
    }

    void datesAreReadAsTheyAreFound()
    {
        const QDateTime expected({2015, 10, 5}, {19, 20, 11}, Qt::UTC);
        const QByteArrayList dates // The second has the wrong weekday.
            = QByteArray("Mon, 05 Oct 2015 19:20:11 +0000|Wed, 05 Oct 2015 19:20:11 UT|"
                         " Mon, 5 Oct 2015 21:20:11 +0200 |05 Oct 2015 19:20:11 Z|"
                         "|yesterday|2015-10-05|,,|GMT|Mon, 35 Oct 2015 19:20:11 GMT")
                  .split('|');
        for (qsizetype at = 0; at < dates.size(); ++at) {
            const QByteArray element = "<pubDate>" + dates[at] + "</pubDate>";
            QCOMPARE(only(version(element + file())).update.date, at < 4 ? expected : QDateTime());
        }
    }

    void itemsForOthersAreLeftOut()
    {
        const QByteArray page = "<link>https://example.org</link>";
        for (const QByteArray& content :
             {page + file(),
              "<s:version>\n\t </s:version>" + file(),
              "<s:version>" + QByteArray(101, '1') + "</s:version>" + file(),
              version(page + file("s:os='windows'")),
              version(),
              version("<link>http://example.org</link>")}) {
            const AppcastFeed read
                = AppcastReader::read(feed("<item>" + content + "</item>"), {feedUrl, {}});
            QCOMPARE(read.error, std::nullopt);
            QVERIFY2(read.items.isEmpty(), content.constData());
        }
    }

    void filesThatCannotBeInstalledSayWhy_data()
    {
        const Table<QByteArray, QString> row; // What is changed in the feed.
        const QString unsafe = u"address is not a safe one"_s;
        const QString unstated = u"have not signed which version it is"_s;
        const QByteArray file
            = "url='https://example.org/a.AppImage' length='5' t:processor='x86_64' "
              "s:edSignature='"
            + signature + "' t:sha256='" + QByteArray("2a").repeated(32) + "' t:statement='"
            + statement() + "'";
        const auto with = [&file](const QByteArray& before, const QByteArray& after) {
            return "<s:version>2000</s:version><enclosure "
                + QByteArray(file).replace(before, after) + "/>";
        };
        row("good", with("", ""), {});
        row("local address", with("https://example.org", "http://127.0.0.1:631"), unsafe);
        row("long address", with("/a.", '/' + QByteArray(4001, 'a') + '.'), unsafe);
        row("unsigned", with("s:ed", "ed"), u"is not signed"_s);
        row("short signature", with(signature, QByteArray(63, 's')), u"signature is damaged"_s);
        row("overflow", with("'5'", "'18446744073709551617'"), u"does not say how large"_s);
        row("too large", with("'5'", "'500000001'"), u"larger than 500 MB"_s);
        row("no statement", with("t:statement", "statement"), unstated);
        row("stated by others", with(statement(), Test::Signer().sign("x")), unstated);
        row("another version", with("", "").replace("2000", "3000"), unstated);
        row("another processor", with("x86_64", "arm64"), unstated);
        row("another kind", with("a.AppImage", "a.deb"), unstated);
        row("another file", with("2a2a", "2b2a"), unstated);
        row("no digest", with("t:sha256", "sha256"), unstated);
        row("another length", with(statement(), statement(6)), unstated);
    }
    void filesThatCannotBeInstalledSayWhy()
    {
        const auto [content, fault] = fetch<QByteArray, QString>();
        const AppcastItem read = only(content);
        QCOMPARE(read.enclosures.size(), 1);
        const QString why = read.enclosures.first().fault.value_or(QString());
        QVERIFY2(fault.isEmpty() == why.isEmpty() && why.contains(fault), qPrintable(why));
        QVERIFY(read.enclosures.first().isStated || !fault.isEmpty());
        QVERIFY(!read.enclosures.first().isStated || !fault.contains(u"which version"));
    }

    void textsAreShortenedAndFreeOfTricks()
    {
        const AppcastItem read = only(version("<title>Two\n\xE2\x80\xAE" + QByteArray(100'000, 'x')
                                              + "</title><description>" + QByteArray(1'500'000, 'n')
                                              + "</description>" + file()));
        QCOMPARE(read.update.title, u"Two "_s + QString(296, u'x'));
        QCOMPARE(read.update.releaseNotes->text.size(), 1'000'000);
    }

    void hostileFeedsAreRefused_data()
    {
        const Table<QByteArray, QString> row;
        const QByteArray good = feed("<item>" + version(file()) + "</item>");
        const QString damaged = u"damaged in line"_s;
        QByteArray attributes;
        for (int number = 0; number < 300'000; ++number) {
            attributes += " a" + QByteArray::number(number) + "=''";
        }
        row("nothing", "\n \n", u"is empty"_s);
        row("too large", good + QByteArray(5'000'000, ' '), u"is too large"_s);
        row("too many items", feed(QByteArray("<item/>").repeated(1001)), u"more than 1000"_s);
        row("a web page", "<!doctype HTML><html><p>Please log in", u"web page"_s);
        row("other bytes", "\xFF\xFE<\0", u"not valid text"_s);
        row("cut off", good.chopped(20), damaged);
        row("a file",
            "<!-- > --><?a > ?><!DOCTYPE rss [<!ENTITY a SYSTEM "
            "'file:///etc/passwd'>]><rss>&a;</rss>",
            u"declares a document type"_s);
        row("very many attributes", "<rss" + attributes + "/>", u"too long"_s);
        row("one level too many", feed(QByteArray("<a>").repeated(31)), u"nested too deep"_s);
        row("as many as may be", feed("<b/><b></b>" + QByteArray("<a>").repeated(30)), damaged);
        row("endless", "<rss a='" + QByteArray(1'000'000, '<'), u"something other than a list"_s);
    }

    void hostileFeedsAreRefused()
    {
        const auto [bytes, error] = fetch<QByteArray, QString>();
        const AppcastFeed read = AppcastReader::read(bytes, {feedUrl, {}});
        QVERIFY(read.items.isEmpty());
        QVERIFY2(read.error && read.error->contains(error),
                 qPrintable(read.error.value_or(QString())));
    }

    void onlySafeAddressesMayBeFetched()
    {
        const QStringList urls // The first four are safe.
            = u"HTTPS://EXAMPLE.ORG:8443/?a=b#c http://127.200.3.4:80/a http://[::1]:8080/ "
              "http://LocalHost:1234/ //example.org/feed.xml https:///feed.xml http://example.org/ "
              "http://127.0.0.1%2eexample.org/ http://0.0.0.0/ http://[::ffff:10.0.0.1]/ "
              "http://localhost.example.org/ https://user:word@example.org/ "
              "https://exa%20mple.org/ file:///etc/passwd"_s.split(u' ');
        for (qsizetype at = 0; at < urls.size(); ++at) {
            QVERIFY2(mayFetch(QUrl(urls[at])) == (at < 4), qPrintable(urls[at]));
        }
        const QUrl local(u"http://localhost/"_s);
        QVERIFY(mayFollow(local, local) && mayFollow(local, feedUrl));
        QVERIFY(mayFollow(feedUrl, feedUrl) && !mayFollow(feedUrl, local));
        QVERIFY(!mayFollow(local, QUrl(u"http://example.org/"_s)));
    }
};

QTEST_APPLESS_MAIN(FeedTest)
#include "FeedTest.moc"
