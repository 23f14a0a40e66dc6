/*
 * Builds the fixed texts of the command line: the full help, the version line with QMX_VERSION put
 * in at compile time, and the one-line hint shown after a usage error.
 */
#include "Usage.h"

#ifndef QMX_VERSION
#error "QMX_VERSION is set by the build from the project version"
#endif

std::string UsageText() {
    // A raw string literal, so the quotes and the example pipes need no escaping. The result codes
    // and exit statuses listed near the end are plain text here, so changing a code or status
    // elsewhere does not change this text; both must be kept in step by hand.
    return R"(Usage: qmx encrypt [--password-file F] [--force] [-o OUT] FILE...
       qmx decrypt [--password-file F] [--force] [-o OUT] FILE...
       qmx verify FILE...
       qmx encrypt-message [--password-file F] [--viewer]
       qmx decrypt-message [--password-file F]

Encrypts files into ".qmx" containers and decrypts them, and seals and opens
armoured text messages, as Quiralis Reader does.

  encrypt          writes FILE.qmx for each FILE
  decrypt          writes each FILE without its ".qmx" extension
  verify           checks that each container is intact (needs no password)
  encrypt-message  reads a UTF-8 text on standard input and writes its
                   armoured message on standard output
  decrypt-message  reads a text on standard input and writes the plain text
                   of its first armoured message on standard output

  --password-file F  take the password from the first line of F (UTF-8);
                     without it the password is asked on the terminal
  --force            replace an output that exists already
  -o OUT             the output's name, for a single FILE; -o - writes it
                     to standard output (never to a terminal)
  --viewer           oblige the recipient to read the message in the viewer
  --help             show this text
  --version          show the version

A FILE of - reads standard input: it may be given once, needs -o (verify needs
none), and its password must come from --password-file or the terminal. A
decrypted file goes to standard output only once the whole container has been
checked. For example:

  tar c dir | qmx encrypt --password-file pw -o - - > dir.tar.qmx
  qmx decrypt --password-file pw -o - dir.tar.qmx | tar x

Exit status: 0 when everything succeeded; otherwise the result code of the
first failure (12 wrong password, 20 cancelled, 25 corrupt data, 61 output
not created, ...), 64 for a usage error, 77 for a message to be read in the
viewer.
)";
}

std::string VersionText() {
    // Adjacent string literals are joined at compile time, so QMX_VERSION must expand to a string
    // literal. The #error above stops a build that leaves it undefined.
    return "qmx (Quiralis Reader) " QMX_VERSION "\n";
}

std::string UsageHint() {
    // Unlike the two texts above, this one has no trailing newline.
    return "Try 'qmx --help' for more information.";
}
