/*
 * Turns address text into a checked Url and decides which addresses an allow-list lets through.
 * Url::Parse screens the bytes, lets uriparser split the text, then applies stricter rules for
 * host and port before building the target. UrlAllowList goes through that same parse, both when
 * it takes an origin from an address and when it tests one, so the two sides compare in one form.
 * Url::Resolve only joins a reference to a base; its result gets the host and port rules once it
 * is passed to Parse or Allows.
 */
#include "engine/net/Url.h"

#include <uriparser/Uri.h>

#include <utility>

namespace engine {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Copies a uriparser range, which runs from first up to but not including afterLast. A missing
// part has null pointers and comes out as an empty string, so callers that must tell missing from
// empty look at the pointers instead.
std::string Text(const UriTextRangeA& range) {
    if (!range.first || !range.afterLast) return {};
    return std::string(range.first, range.afterLast);
}

bool HasText(const UriTextRangeA& range) { return range.first && range.afterLast && range.first != range.afterLast; }

// Bytes no address of ours carries unescaped: blanks, control and non-ASCII bytes (an
// international name must come in its ASCII form), and backslashes, which some readers
// take for a slash and others for part of the host.
bool PlainBytes(const std::string& text) {
    for (unsigned char c : text)
        if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
    return true;
}

// A host name of letters, digits and hyphens in non-empty dot-separated labels, without
// a trailing dot and without percent escapes.
bool PlainHostName(const std::string& host) {
    // The caller lower-cases first, since capitals fail the test below. 253 is the longest name
    // DNS can carry in text form.
    if (host.empty() || host.size() > 253) return false;
    std::size_t label = 0;
    for (char c : host) {
        if (c == '.') {
            // label counts the characters since the last dot, so in "a..b" the second dot finds 0
            // and the name is refused. The same count at the end of the loop refuses a trailing
            // dot.
            if (label == 0) return false;
            label = 0;
            continue;
        }
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok || ++label > 63) return false;
    }
    return label > 0;
}

// Owns one uriparser result and frees it on every way out of the caller. Its ranges point into the
// text it was given, so that text must outlive it; copying is deleted because two copies would
// free the same members.
struct Parsed {
    UriUriA uri{};
    bool ok = false;
    explicit Parsed(const std::string& text) {
        const char* errorPos = nullptr;
        ok = uriParseSingleUriExA(&uri, text.data(), text.data() + text.size(), &errorPos) == URI_SUCCESS;
    }
    ~Parsed() { uriFreeUriMembersA(&uri); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
};

}  // namespace

int Url::DefaultPort(const std::string& scheme) {
    if (scheme == "http") return 80;
    if (scheme == "https") return 443;
    return 0;
}

int Url::EffectivePort() const { return port != 0 ? port : DefaultPort(scheme); }

std::optional<Url> Url::Parse(const std::string& text) {
    // The size cap and byte check come before the parser, so it only ever sees short, printable
    // ASCII.
    if (text.empty() || text.size() > 8192 || !PlainBytes(text)) return std::nullopt;
    Parsed p(text);
    if (!p.ok || !HasText(p.uri.scheme)) return std::nullopt;
    Url out;
    out.scheme = Lower(Text(p.uri.scheme));
    if (p.uri.userInfo.first) return std::nullopt;  // credentials before the host, even empty ones
    const bool web = out.scheme == "http" || out.scheme == "https";
    // IP addresses skip the host name rule below, as an IPv6 address holds colons that the rule
    // would refuse.
    const bool ip = p.uri.hostData.ip4 || p.uri.hostData.ip6;
    if (HasText(p.uri.hostData.ipFuture)) return std::nullopt;
    out.host = Lower(Text(p.uri.hostText));
    if (!out.host.empty() && !ip && !PlainHostName(out.host)) return std::nullopt;
    // Other schemes may go without a host, but http and https must name one.
    if (web && out.host.empty()) return std::nullopt;
    // The pointer is tested, not the length: a colon with no digits after it gives an empty port
    // range, which must be refused rather than read as no port.
    if (p.uri.portText.first) {
        const std::string port = Text(p.uri.portText);
        // At most five digits keeps std::stoi within range (99999 at most), so it cannot throw;
        // the check below then cuts the value to 1 to 65535.
        if (port.empty() || port.size() > 5) return std::nullopt;
        for (char c : port)
            if (c < '0' || c > '9') return std::nullopt;
        out.port = std::stoi(port);
        if (out.port < 1 || out.port > 65535) return std::nullopt;
    }
    // The target: what follows the authority, up to the fragment.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const char* from = begin;
    // Starts after the last authority part present. An IPv6 host range ends before its closing
    // bracket, hence one more step; with no host at all, the step is over the colon behind the
    // scheme.
    if (p.uri.portText.first) from = p.uri.portText.afterLast;
    else if (p.uri.hostText.first) from = p.uri.hostText.afterLast + ((p.uri.hostData.ip6) ? 1 : 0);
    else from = p.uri.scheme.afterLast + 1;
    // The fragment range begins after its "#", so one back leaves the "#" out as well.
    const char* to = p.uri.fragment.first ? p.uri.fragment.first - 1 : end;
    if (from < begin || from > to) return std::nullopt;
    out.target.assign(from, to);
    // An address may go straight from host to query: "?q=1" becomes "/?q=1", and an empty target
    // becomes "/".
    if (out.target.empty() || out.target[0] != '/') out.target.insert(0, "/");
    return out;
}

std::optional<std::string> Url::Resolve(const std::string& base, const std::string& reference) {
    if (!PlainBytes(reference) || !PlainBytes(base)) return std::nullopt;
    Parsed b(base), r(reference);
    if (!b.ok || !r.ok) return std::nullopt;
    // joined may borrow text from b and r, so it is freed before they go out of scope, and also
    // when the join fails part way. As an example, a base path of /a/b with the reference c gives
    // /a/c.
    UriUriA joined{};
    if (uriAddBaseUriA(&joined, &r.uri, &b.uri) != URI_SUCCESS) {
        uriFreeUriMembersA(&joined);
        return std::nullopt;
    }
    int chars = 0;
    std::optional<std::string> out;
    if (uriToStringCharsRequiredA(&joined, &chars) == URI_SUCCESS) {
        // The count leaves out the terminating zero, which uriToStringA does write: hence one
        // extra character here and the resize back afterwards.
        std::string s(static_cast<std::size_t>(chars) + 1, '\0');
        if (uriToStringA(s.data(), &joined, chars + 1, nullptr) == URI_SUCCESS) {
            s.resize(static_cast<std::size_t>(chars));
            out = std::move(s);
        }
    }
    uriFreeUriMembersA(&joined);
    return out;
}

UrlAllowList::UrlAllowList(std::vector<Entry> entries) {
    for (Entry& e : entries) Add(std::move(e));
}

void UrlAllowList::Add(Entry entry) {
    entry.scheme = Lower(std::move(entry.scheme));
    entry.host = Lower(std::move(entry.host));
    // Parse never returns an address without a scheme, so such an entry could match nothing.
    if (entry.scheme.empty()) return;
    entries_.push_back(std::move(entry));
}

void UrlAllowList::Merge(const UrlAllowList& other) {
    for (const Entry& e : other.entries_) entries_.push_back(e);
}

UrlAllowList UrlAllowList::SameOrigin(const std::string& url) {
    UrlAllowList list;
    // Stores the effective port, so an https address without a port gives an entry for 443. A text
    // that does not parse leaves the list empty, and an empty list allows nothing.
    if (auto u = Url::Parse(url)) list.Add({u->scheme, u->host, u->EffectivePort()});
    return list;
}

bool UrlAllowList::Allows(const std::string& url, std::string* why) const {
    const std::optional<Url> u = Url::Parse(url);
    if (!u) {
        if (why) *why = "not a plain address";
        return false;
    }
    for (const Entry& e : entries_) {
        if (e.scheme != u->scheme) continue;
        // An entry without a host matches on scheme alone; its port is not looked at.
        if (e.host.empty()) return true;
        if (e.host != u->host) continue;
        // Both sides are brought to a real port first: an https entry with port 0 wants 443, so it
        // accepts an address that writes 443 or none, and refuses one with 8443.
        const int wanted = e.port != 0 ? e.port : Url::DefaultPort(e.scheme);
        if (u->EffectivePort() == wanted) return true;
    }
    if (why) *why = "host not on the allow-list";
    return false;
}

}  // namespace engine
