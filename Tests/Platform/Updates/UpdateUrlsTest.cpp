// SPDX-License-Identifier: MIT
#include <TavikLauncherPlatform/Linux/Updates/UpdateUrls.h>

#include <QTest>
#include <QUrl>

using namespace Tavik;
using namespace Qt::StringLiterals;

class UpdateUrlsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlySafeAddressesMayBeFetched_data()
    {
        QTest::addColumn<bool>("may");
        for (const char* url : {"https://example.org/feed.xml",
                                "HTTPS://EXAMPLE.ORG/feed.xml",
                                "https://example.org:8443/?a=b#c",
                                "http://127.0.0.1:80/feed.xml",
                                "http://127.200.3.4/",
                                "http://[::1]:8080/",
                                "http://localhost:1234/",
                                "http://LocalHost/",
                                "https://10.0.0.1/"}) {
            QTest::newRow(url) << true;
        }
        for (const char* url : {"",
                                "feed.xml",
                                "//example.org/feed.xml",
                                "https:///feed.xml",
                                "https:feed.xml",
                                "http://example.org/",
                                "http://127.0.0.1.example.org/",
                                "http://localhost.example.org/",
                                "http://128.0.0.1/",
                                "http://0.0.0.0/",
                                "http://[::2]/",
                                "http://10.0.0.1/",
                                "https://user@example.org/",
                                "https://user:word@example.org/",
                                "http://localhost@example.org/",
                                "http://me@localhost/",
                                "ftp://example.org/",
                                "file:///etc/passwd",
                                "qrc:/a",
                                "data:text/plain,a",
                                "javascript:alert(1)",
                                "https://exa mple.org/"}) {
            QTest::newRow(url) << false;
        }
    }

    void onlySafeAddressesMayBeFetched()
    {
        QFETCH(const bool, may);
        QCOMPARE(mayFetch(QUrl(QString::fromLatin1(QTest::currentDataTag()))), may);
    }
};

QTEST_APPLESS_MAIN(UpdateUrlsTest)
#include "UpdateUrlsTest.moc"
