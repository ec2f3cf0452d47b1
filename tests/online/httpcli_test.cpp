#include "online/httpcli.h"

#include <gtest/gtest.h>

#include "online/httpfehler.h"
#include "testhilfe/ausnahme.h"
#include "testhilfe/serverprozess.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using test::RohServer;

struct TAbruf {
  THttpCli cli;
  std::string dokument;
  std::vector<std::string> befehle;

  explicit TAbruf(const std::string& url) {
    cli.URL = url;
    cli.Senke = [this](std::string_view s) { dokument += s; };
    cli.OnCommand = [this](const std::string& z) { befehle.push_back(z); };
  }
};

TEST(HttpCli, SendetAnfragezeilenInIhrerReihenfolge) {
  TAbruf abruf("http://anna:geheim@127.0.0.1:" + RohServer().Port());
  abruf.cli.Agent = "Morvane";
  abruf.cli.Reference = "http://r/";
  abruf.cli.Sender = "a@b";
  abruf.cli.NoCache = true;
  abruf.cli.Cookie = "k=v";
  abruf.cli.Get();
  const std::string host = "127.0.0.1:" + RohServer().Port();
  EXPECT_EQ(
      abruf.dokument,
      "GET / HTTP/1.0\r\nFrom: a@b\r\nReferer: http://r/\r\nUser-Agent: Morvane\r\nHost: " + host +
          "\r\nPragma: no-cache\r\nAuthorization: Basic YW5uYTpnZWhlaW0=\r\n"
          "Cookie: k=v\r\n\r\n");
  EXPECT_EQ(abruf.befehle.at(6), "Authorization: Basic ***");  // never the password
  EXPECT_EQ(abruf.cli.StatusCode(), 200);
  EXPECT_EQ(abruf.cli.ContentType(), "text/plain");
  EXPECT_EQ(abruf.cli.RcvdCount(), static_cast<std::int64_t>(abruf.dokument.size()));
}

TEST(HttpCli, BenutzerAusEinstellungUndAnmeldungBeimServer) {
  TAbruf abruf(RohServer().Url("/geschuetzt"));
  EXPECT_THROW_MSG(abruf.cli.Get(), EHttpException, "Unauthorized");
  EXPECT_EQ(abruf.cli.StatusCode(), 401);
  EXPECT_EQ(abruf.cli.WWWAuthenticate(), std::vector<std::string>{"Basic realm=\"x\""});
  abruf.cli.Username = "anna";
  abruf.cli.Password = "geheim";
  abruf.cli.Get();
  EXPECT_EQ(abruf.dokument, "willkommen");
}

TEST(HttpCli, FehlerstatusLiestDasDokumentNicht) {
  TAbruf abruf(RohServer().Url("/fehlt"));
  try {
    abruf.cli.Get();
    FAIL() << "keine Ausnahme";
  } catch (const EHttpException& e) {
    EXPECT_EQ(e.Status(), 404);
    EXPECT_STREQ(e.what(), "Not Found");
  }
  EXPECT_EQ(abruf.dokument, "");
  EXPECT_FALSE(abruf.cli.Beschaeftigt());
}

TEST(HttpCli, FolgtWeiterleitungen) {
  struct Fall {
    const char* pfad;
    std::string ort;
    const char* anfrage;
  };
  const Fall faelle[] = {
      {"/relativ", RohServer().Url("/echo?relativ"), "GET /echo?relativ HTTP/1.0"},
      {"/absolut", "http://localhost:" + RohServer().Port() + "/echo?absolut",
       "GET /echo?absolut HTTP/1.0"},
  };
  for (const auto& f : faelle) {
    TAbruf abruf(RohServer().Url(f.pfad));
    std::vector<std::string> orte;
    abruf.cli.OnLocationChange = [&](const std::string& ort) { orte.push_back(ort); };
    abruf.cli.Get();
    EXPECT_EQ(orte, std::vector<std::string>{f.ort});
    EXPECT_EQ(abruf.cli.Location(), f.ort);
    EXPECT_TRUE(abruf.dokument.starts_with(f.anfrage)) << abruf.dokument;
  }
}

TEST(HttpCli, WeiterleitungsschleifeEndetAmDeckel) {
  TAbruf abruf(RohServer().Url("/schleife"));
  int orte = 0;
  abruf.cli.OnLocationChange = [&](const std::string&) { ++orte; };
  EXPECT_THROW_MSG(abruf.cli.Get(), EHttpException, "Zu viele Weiterleitungen");
  EXPECT_EQ(orte, THttpCli::MaxWeiterleitungen);
}

TEST(HttpCli, AntwortOhneKopfGanz) {
  TAbruf abruf(RohServer().Url("/html"));
  abruf.cli.Get();
  EXPECT_EQ(abruf.dokument, "<html>\r\n<body>ohne Kopf</body>\r\n</html>\r\n");
  EXPECT_EQ(abruf.cli.ContentType(), "text/html");
}

TEST(HttpCli, ZeitlimitMisstNurDieStille) {
  TAbruf tropfen(RohServer().Url("/tropfen?0.15"));  // 1.5 s in all, gaps of 0.15 s
  tropfen.cli.Zeitlimit = 600ms;
  std::vector<std::int64_t> fortschritt;
  tropfen.cli.OnDocData = [&](std::int64_t n, std::int64_t m) {
    EXPECT_EQ(m, 10);
    fortschritt.push_back(n);
  };
  tropfen.cli.Get();
  EXPECT_EQ(tropfen.dokument, "0123456789");
  EXPECT_EQ(fortschritt.back(), 10);

  TAbruf stau(RohServer().Url("/stau?3"));
  stau.cli.Zeitlimit = 300ms;
  const auto beginn = std::chrono::steady_clock::now();
  EXPECT_THROW_MSG(stau.cli.Get(), EHttpException,
                   "Zeitüberschreitung: der Server sendet keine Daten mehr");
  EXPECT_LT(std::chrono::steady_clock::now() - beginn, 2s);
  EXPECT_EQ(stau.dokument, "anfang");
}

TEST(HttpCli, AbbruchAusDerPumpe) {
  TAbruf abruf(RohServer().Url("/endlos"));
  int pumpen = 0;
  abruf.cli.Pumpe = [&] { ++pumpen; };
  abruf.cli.OnDocData = [&](std::int64_t n, std::int64_t) {
    if (n > 1000000) abruf.cli.Abort();
  };
  EXPECT_THROW_MSG(abruf.cli.Get(), EHttpException, "Verbindung auf Wunsch abgebrochen");
  EXPECT_GT(pumpen, 0);
  EXPECT_EQ(abruf.cli.StatusCode(), 404);
  EXPECT_EQ(abruf.cli.ReasonPhrase(), "Verbindung auf Wunsch abgebrochen");
  // Idle again: a second request runs, and Abort while idle changes nothing.
  abruf.cli.Abort();
  abruf.cli.URL = RohServer().Url("/echo");
  abruf.cli.Get();
  EXPECT_EQ(abruf.cli.StatusCode(), 200);
}

TEST(HttpCli, BeschaeftigtWaehrendEinerAnfrage) {
  TAbruf abruf(RohServer().Url("/tropfen?0.01"));
  std::string meldung;
  abruf.cli.OnDocData = [&](std::int64_t, std::int64_t) {
    if (meldung.empty()) meldung = test::AusnahmeMeldung([&] { abruf.cli.Get(); });
  };
  abruf.cli.Get();
  EXPECT_EQ(meldung, "HTTP-Komponente ist beschäftigt");
  EXPECT_EQ(abruf.dokument, "0123456789");
}

TEST(HttpCli, GrenzenUndAbgebrocheneAntworten) {
  struct Fall {
    const char* pfad;
    std::int64_t max;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"/gross?2000000", 1024 * 1024, "Dokument zu groß (mehr als 1 MiB)"},
      {"/endlos", 2 * 1024 * 1024, "Dokument zu groß (mehr als 2 MiB)"},
      {"/kurz", THttpCli::MaxDokument, "Dokument unvollständig: 10 von 100 Bytes empfangen"},
      {"/stumm", THttpCli::MaxDokument, "Verbindung vom Server ohne Antwort geschlossen"},
      {"/langezeile", THttpCli::MaxDokument, "HTTP-Zeile zu lang"},
  };
  for (const auto& f : faelle) {
    TAbruf abruf(RohServer().Url(f.pfad));
    abruf.cli.MaxGroesse = f.max;
    EXPECT_THROW_MSG(abruf.cli.Get(), EHttpException, f.meldung);
    EXPECT_LE(static_cast<std::int64_t>(abruf.dokument.size()), f.max);
    EXPECT_EQ(abruf.cli.StatusCode(), 404);
    EXPECT_EQ(abruf.cli.ReasonPhrase(), f.meldung);
  }
}

TEST(HttpCli, AdressfehlerUndProxy) {
  struct Fall {
    std::string url;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"http://127.0.0.1:1/",
       "Keine Verbindung zu 127.0.0.1:1: Verbindung verweigert (Fehler 111)"},
      {"http://127.0.0.1:99999/", "Ungültiger Port: 99999"},
      {"http://host.invalid/", "Hostname kann nicht aufgelöst werden: host.invalid"},
      {"ftp://h/", "Nicht unterstütztes Protokoll: ftp"},
      {RohServer().Url("/echo\r\nX: y"), "Ungültiges Zeichen in der Anfrage"},
  };
  for (const auto& f : faelle) {
    TAbruf abruf(f.url);
    EXPECT_THROW_MSG(abruf.cli.Get(), EHttpException, f.meldung);
  }
  // Through a proxy the request names the whole URL and the proxy's login.
  TAbruf abruf("http://kurse.example/seite");
  abruf.cli.Proxy = "127.0.0.1";
  abruf.cli.ProxyPort = RohServer().Port();
  abruf.cli.ProxyUsername = "p";
  abruf.cli.ProxyPassword = "w";
  abruf.cli.Get();
  EXPECT_TRUE(
      abruf.dokument.starts_with("GET http://kurse.example/seite HTTP/1.0\r\n"
                                 "Host: kurse.example\r\n"
                                 "Proxy-Authorization: Basic cDp3\r\n"))
      << abruf.dokument;
  EXPECT_EQ(abruf.befehle.back(), "Proxy-Authorization: Basic ***");
}

}  // namespace
}  // namespace morvane
