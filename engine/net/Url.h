// Addresses as the network code and every allow-list read them: one strict parse on an
// RFC 3986 parser (uriparser), and one allow-list check built on it. An address with a
// form that different readers could take for different hosts never passes: credentials
// before the host, backslashes, blanks, control or non-ASCII bytes, percent-encoded or
// empty host labels, a trailing dot, an empty or out-of-range port. Scheme and host are
// compared without case; a port must be the scheme's own unless the entry names another.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 address without its brackets
    int port = 0;        // as written; 0 when the address gives none
    std::string target;  // path and query, "/" at least (the fragment left out)

    // The port written, else the scheme's own (80, 443; 0 for other schemes).
    int EffectivePort() const;
    // Parses `text`; nothing for an address of a refused form (see the header comment).
    static std::optional<Url> Parse(const std::string& text);
    // The address `reference` (absolute, or relative like a redirect's Location) seen
    // from `base`; nothing when either does not parse.
    static std::optional<std::string> Resolve(const std::string& base, const std::string& reference);
    // The scheme's own port: 80 for http, 443 for https, 0 for any other.
    static int DefaultPort(const std::string& scheme);
};

class UrlAllowList {
public:
    struct Entry {
        std::string scheme;
        std::string host;  // empty: any host of the scheme
        int port = 0;      // 0: the scheme's own port (or none)
    };

    UrlAllowList() = default;
    explicit UrlAllowList(std::vector<Entry> entries);

    void Add(Entry entry);
    // Every further entry of `other`.
    void Merge(const UrlAllowList& other);
    // Only the scheme, host and port of `url` (nothing when it does not parse).
    static UrlAllowList SameOrigin(const std::string& url);

    // Whether `url` parses and matches an entry; `why` (when given) says why not.
    bool Allows(const std::string& url, std::string* why = nullptr) const;
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
