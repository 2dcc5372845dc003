// SPDX-License-Identifier: MIT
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

QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
           "xmlns:s=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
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

QByteArray item(const QByteArray& content)
{
    return "<item>" + content + "</item>";
}

AppcastItem only(const QByteArray& content)
{
    const AppcastFeed read = AppcastReader::read(feed(item(content)), feedUrl);
    return read.items.size() == 1 && !read.error ? read.items.first() : AppcastItem();
}

} // namespace

/// What a feed says, and what of it is believed.
class FeedTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everythingThatIsDocumentedIsRead()
    {
        const AppcastItem read = only(R"(
            <title> Version 2 &amp; more </title>
            <link>https://example.org/2</link>
            <s:version>2000</s:version>
            <s:shortVersionString>2.0</s:shortVersionString>
            <s:channel>beta</s:channel>
            <s:releaseNotesLink> notes/2.html </s:releaseNotesLink>
            <pubDate>Mon, 05 Oct 2015 19:20:11 +0200</pubDate>
            <description s:format="markdown"><![CDATA[ *New* <b>]]></description>
            <s:minimumSystemVersion>5.10</s:minimumSystemVersion>
            <s:maximumSystemVersion>7</s:maximumSystemVersion>
            <s:phasedRolloutInterval>86400</s:phasedRolloutInterval>
            <s:criticalUpdate s:version="1500"></s:criticalUpdate>
            <s:informationalUpdate><s:version>1400</s:version><other/>
              <s:belowVersion>1000</s:belowVersion></s:informationalUpdate>
            <s:deltas><enclosure url="delta" length="1"/></s:deltas>
            <x:version xmlns:x="https://example.org/x">9</x:version>
            <enclosure url="/files/Tavik%20Launcher.AppImage" length="5"
                       type="application/x-appimage" s:os="linux" s:edSignature=")"
                                      + signature + R"("/>)");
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
        expected.enclosure = {.url = QUrl(u"https://example.org/files/Tavik%20Launcher.AppImage"_s),
                              .length = 5,
                              .signature = QByteArray(64, 's'),
                              .mimeType = u"application/x-appimage"_s,
                              .fault = {}};
        QCOMPARE(read.update, expected.update);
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
        row("no version to read",
            version(file()),
            version("<s:shortVersionString>2</s:shortVersionString>" + file()));
        row("a critical mark",
            version("<s:tags><a/><s:criticalUpdate/></s:tags>" + file()),
            version("<s:criticalUpdate/>" + file()));
        row("notes without a format",
            version("<description><![CDATA[<b>]]></description>" + file()),
            version("<description s:format='html'>&lt;b&gt;</description>" + file()));
        row("another namespace", version(QByteArray(linux).replace("<e", "<s:e")), version(linux));
        row("the file for Linux", version(file("s:os='windows'") + linux), version(linux));
        row("before the one for any",
            version("<enclosure url='b'/>" + linux + "<enclosure url='c'/>"),
            version(linux));
        row("the first for any", version(file() + "<enclosure url='b'/>"), version(file()));
        row("English notes", version(german + english + file()), version(any + file()));
        row("the first of several", version(any + english + file()), version(any + file()));
        row("any notes",
            version(german + file()),
            version("<description>Neu</description>" + file()));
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
            const AppcastFeed read = AppcastReader::read(feed(item(content)), feedUrl);
            QCOMPARE(read.error, std::nullopt);
            QVERIFY2(read.items.isEmpty(), content.constData());
        }
    }

    void filesThatCannotBeInstalledSayWhy()
    {
        const QByteArray url = "url='https://example.org/a' ";
        const QByteArray length = "length='5' ";
        const QByteArray sign = "s:edSignature='" + signature + "' ";
        const auto signedBy = [&](const QByteArray& by) {
            return url + length + "s:edSignature='" + by + "' ";
        };
        const std::pair<QByteArray, QString> rows[]
            = {{url + length + sign, {}},
               {length + sign, u"address is not a safe one"_s},
               {"url='http://example.org/a' " + length + sign, u"address is not a safe one"_s},
               {"url='http://127.0.0.1:631/a' " + length + sign, u"address is not a safe one"_s},
               {"url='file:///etc/passwd' " + length + sign, u"address is not a safe one"_s},
               {"url='" + QByteArray(4001, 'a') + "' " + length + sign, u"is not a safe one"_s},
               {url + length, u"is not signed"_s},
               {signedBy(" "), u"is not signed"_s},
               {url + length + "edSignature='" + signature + "' ", u"is not signed"_s},
               {signedBy(QByteArray(63, 's').toBase64()), u"signature is damaged"_s},
               {signedBy(QByteArray(100'000, 'A')), u"signature is damaged"_s},
               {url + sign, u"does not say how large"_s},
               {url + sign + "length='-5' ", u"does not say how large"_s},
               {url + sign + "length='18446744073709551617' ", u"does not say how large"_s},
               {url + sign + "length='500000001' ", u"larger than 500 MB"_s}};
        for (const auto& [attributes, fault] : rows) {
            const AppcastItem read = only(version("<enclosure " + attributes + "/>"));
            const QString why
                = read.enclosure.value_or(AppcastEnclosure()).fault.value_or(QString());
            QVERIFY2(read.enclosure && fault.isEmpty() == why.isEmpty() && why.contains(fault),
                     qPrintable(why));
        }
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
        const QByteArray good = feed(item(version(file())));
        const QString other = u"something other than a list of updates"_s;
        const QString page = u"web page"_s;
        const QString damaged = u"damaged in line"_s;
        const QString type = u"declares a document type"_s;
        QByteArray attributes;
        for (int number = 0; number < 300'000; ++number) {
            attributes += " a" + QByteArray::number(number) + "=''";
        }
        row("nothing", "\n \n", u"is empty"_s);
        row("no items", feed(""), u"is empty"_s);
        row("too large", good + QByteArray(5'000'000, ' '), u"is too large"_s);
        row("too many items", feed(item("").repeated(1001)), u"more than 1000 entries"_s);
        row("a web page", "<!doctype HTML><html><p>Please log in", page);
        row("a web page without a type", "<html><body/></html>", page);
        row("another feed", "<feed xmlns='http://www.w3.org/2005/Atom'/>", other);
        row("no XML", "{\"items\": []}", other);
        row("bytes", QByteArray("\x7F\0\1\2", 4), other);
        row("other bytes", "\xFF\xFE<\0", u"not valid text"_s);
        row("cut off", good.chopped(20), damaged);
        row("two documents", good + good, damaged);
        row("crossed elements", feed("<item><a></item></a>"), damaged);
        row("an unknown entity", feed(item(version("<title>&nbsp;</title>"))), damaged);
        row("a name without a namespace", feed("<item><other:a/></item>"), damaged);
        row("own entities", "<!DOCTYPE rss [<!ENTITY a 'a'><!ENTITY b '&a;&a;'>]><rss/>", type);
        row("a file",
            "<!DOCTYPE rss [<!ENTITY a SYSTEM 'file:///etc/passwd'>]><rss>&a;</rss>",
            type);
        row("a type behind a comment", "<!-- > --><?a > ?><!DOCTYPE rss><rss/>", type);
        row("very many attributes", "<rss" + attributes + "/>", u"too long"_s);
        row("very many namespaces",
            feed(QByteArray("<a xmlns:b='>'>").repeated(300'000)),
            u"nested too deep"_s);
        row("one level too many", feed(QByteArray("<a>").repeated(31)), u"nested too deep"_s);
        row("as many as may be", feed("<b/><b></b>" + QByteArray("<a>").repeated(30)), damaged);
        row("an element without an end", "<rss a='" + QByteArray(1'000'000, '<'), other);
    }

    void hostileFeedsAreRefused()
    {
        const auto [bytes, error] = fetch<QByteArray, QString>();
        const AppcastFeed read = AppcastReader::read(bytes, feedUrl);
        QVERIFY(read.items.isEmpty());
        QVERIFY2(read.error && read.error->contains(error),
                 qPrintable(read.error.value_or(QString())));
    }

    void onlySafeAddressesMayBeFetched()
    {
        const auto addresses = [](const char* text) {
            return QString::fromLatin1(text).split(u' ');
        };
        for (const QString& url :
             addresses("https://example.org/feed.xml HTTPS://EXAMPLE.ORG/ "
                       "https://example.org:8443/?a=b#c "
                       "http://127.200.3.4:80/a http://[::1]:8080/ http://[::ffff:127.0.0.1]/ "
                       "http://LocalHost:1234/ https://10.0.0.1/")) {
            QVERIFY2(mayFetch(QUrl(url)), qPrintable(url));
        }
        for (const QString& url : addresses(
                 " feed.xml //example.org/feed.xml https:///feed.xml https:feed.xml "
                 "http://example.org/ http://127.0.0.1.example.org/ "
                 "http://127.0.0.1%2eexample.org/ "
                 "http://128.0.0.1/ http://0.0.0.0/ http://[::2]/ http://[::ffff:10.0.0.1]/ "
                 "http://localhost.example.org/ http://localhost./ http://localhost@example.org/ "
                 "https://user@example.org/ https://user:word@example.org/ http://me@localhost/ "
                 "https://exa%20mple.org/ ftp://example.org/ file:///etc/passwd data:text/plain,a "
                 "javascript:alert(1)")) {
            QVERIFY2(!mayFetch(QUrl(url)), qPrintable(url));
        }
        const QUrl local(u"http://localhost/"_s);
        QVERIFY(mayFollow(local, local) && mayFollow(local, feedUrl));
        QVERIFY(mayFollow(feedUrl, feedUrl) && !mayFollow(feedUrl, local));
        QVERIFY(!mayFollow(local, QUrl(u"http://example.org/"_s)));
    }
};

QTEST_APPLESS_MAIN(FeedTest)
#include "FeedTest.moc"
