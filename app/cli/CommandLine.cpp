/*
 * Turns the argument list into a CommandLine or a refusal text, checking everything before any
 * command runs. ParseCommandLine first looks for --help or -h before any --, then for --version as
 * the first argument, then finds the command's rule in kCommands. OptionReader walks the remaining
 * arguments left to right, sorts them into allowed options and files, and stops at the first
 * error. CheckFiles then applies the rules that only the whole line can settle: file counts,
 * standard input and derivable output names. The line is returned only when no error text was
 * produced.
 */
#include "CommandLine.h"

#include "PrintableName.h"
#include "flows/FileJobPaths.h"

#include <algorithm>
#include <array>

namespace {

// Bit flags combined in CommandRule::options; an option is accepted only for a command whose mask
// holds its bit.
enum Option : unsigned {
    kPasswordFile = 1,
    kForce = 2,
    kOutput = 4,
    kViewer = 8,
};

struct CommandRule {
    std::string_view name;
    Command command;
    unsigned options;
    bool takesFiles;
};

// An option outside a command's mask is reported as unknown for that command; for example, --force
// given to verify is refused.
constexpr std::array<CommandRule, 5> kCommands = {{
    {"encrypt", Command::Encrypt, kPasswordFile | kForce | kOutput, true},
    {"decrypt", Command::Decrypt, kPasswordFile | kForce | kOutput, true},
    {"verify", Command::Verify, 0, true},
    {"encrypt-message", Command::EncryptMessage, kPasswordFile | kViewer, false},
    {"decrypt-message", Command::DecryptMessage, kPasswordFile, false},
}};

// A null result means the first argument names no command, and ParseCommandLine turns that into a
// refusal.
const CommandRule* FindCommand(std::string_view name) {
    for (const CommandRule& rule : kCommands) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

ParsedCommandLine Accepted(Command command) {
    CommandLine line;
    line.command = command;
    return {std::move(line), {}};
}

ParsedCommandLine Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

// m_next is shared with TakeValue, which consumes the argument after -o or --password-file, so the
// loop in Read skips that value.
class OptionReader {
public:
    OptionReader(const CommandRule& rule, std::span<const std::string_view> arguments)
        : m_rule(rule), m_arguments(arguments) {}

    // Empty when every argument was taken.
    std::string Read(CommandLine& line);

private:
    std::string ReadOne(std::string_view argument, CommandLine& line);
    std::string TakeValue(std::string_view option, std::optional<std::string>& value);
    bool Allowed(Option option) const { return (m_rule.options & option) != 0; }

    const CommandRule& m_rule;
    std::span<const std::string_view> m_arguments;
    std::size_t m_next = 0;
    // Set by --; from then on every argument is a file, even one that starts with '-'.
    bool m_onlyFiles = false;
};

std::string OptionReader::Read(CommandLine& line) {
    while (m_next < m_arguments.size()) {
        const std::string_view argument = m_arguments[m_next++];
        // A lone - is a file (standard input), as is anything not starting with '-'; for example,
        // 'encrypt - -o out' gives the file - and the output out.
        if (m_onlyFiles || argument == "-" || !argument.starts_with('-')) {
            line.files.emplace_back(argument);
            continue;
        }
        if (std::string error = ReadOne(argument, line); !error.empty()) {
            return error;
        }
    }
    return {};
}

std::string OptionReader::ReadOne(std::string_view argument, CommandLine& line) {
    if (argument == "--") {
        m_onlyFiles = true;
        return {};
    }
    // An option the rule does not allow falls through every test to the unknown-option text, which
    // escapes the argument with PrintableName.
    if (argument == "--force" && Allowed(kForce)) {
        line.force = true;
        return {};
    }
    if (argument == "--viewer" && Allowed(kViewer)) {
        line.viewer = true;
        return {};
    }
    if ((argument == "-o" || argument == "--output") && Allowed(kOutput)) {
        return TakeValue(argument, line.output);
    }
    if (argument == "--password-file" && Allowed(kPasswordFile)) {
        return TakeValue(argument, line.passwordFile);
    }
    // The value is everything after the first '=', so --password-file=a=b names the file a=b.
    if (argument.starts_with("--password-file=") && Allowed(kPasswordFile)) {
        line.passwordFile = std::string(argument.substr(argument.find('=') + 1));
        return {};
    }
    return "unknown option for " + std::string(m_rule.name) + ": " + PrintableName(argument);
}

std::string OptionReader::TakeValue(std::string_view option, std::optional<std::string>& value) {
    // Reached when the option is the last argument, as in 'encrypt a -o', so there is no value to
    // take.
    if (m_next == m_arguments.size()) {
        return std::string(option) + " needs a value";
    }
    // A second -o, in either spelling, is refused rather than replacing the first value.
    if (value) {
        return std::string(option) + " is given twice";
    }
    value = std::string(m_arguments[m_next++]);
    return {};
}

// Standard input has no name to derive an output's from, and can be read only once.
std::string CheckStandardInput(const CommandLine& line) {
    // Counts exact '-' entries, including any that came after --.
    const auto dashes = std::ranges::count(line.files, std::string(kStandardStreamName));
    if (dashes > 1) {
        return "- (standard input) may be given only once";
    }
    // Verify writes no output, so it is the only command that may read standard input without -o.
    if (dashes == 1 && line.command != Command::Verify && !line.output) {
        return "- (standard input) needs -o OUT, or -o - for standard output";
    }
    return {};
}

// What only the whole command line can tell.
std::string CheckFiles(const CommandRule& rule, const CommandLine& line) {
    // The message commands read standard input themselves, so any file argument is refused for
    // them.
    if (!rule.takesFiles) {
        return line.files.empty() ? std::string{} : std::string(rule.name) + " takes no FILE";
    }
    if (line.files.empty()) {
        return std::string(rule.name) + " needs at least one FILE";
    }
    // With several files, one -o name would have to serve them all, so -o is limited to a single
    // FILE.
    if (line.output && line.files.size() > 1) {
        return "-o names the output of one FILE only";
    }
    if (std::string error = CheckStandardInput(line); !error.empty()) {
        return error;
    }
    // Each output name is derived before any file is processed, so one file that cannot be named
    // refuses the whole batch.
    if (line.command == Command::Decrypt && !line.output) {
        for (const std::string& file : line.files) {
            if (!DecryptionOutputFor(file)) {
                return "cannot name the output of " + PrintableName(file) +
                       " (no .qmx extension): use -o";
            }
        }
    }
    return {};
}

// An argument after -- is a file name, so 'encrypt -- -h' is not a request for help.
bool AsksFor(std::span<const std::string_view> arguments, std::string_view option) {
    for (const std::string_view argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (argument == option) {
            return true;
        }
    }
    return false;
}

} // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) {
        return Refused("no command given");
    }
    // Help is returned even when the command is unknown or an option is bad, provided it comes
    // before --.
    if (AsksFor(arguments, "--help") || AsksFor(arguments, "-h")) {
        return Accepted(Command::Help);
    }
    if (arguments.front() == "--version") {
        return Accepted(Command::Version);
    }
    const CommandRule* rule = FindCommand(arguments.front());
    if (rule == nullptr) {
        return Refused("unknown command: " + PrintableName(arguments.front()));
    }
    CommandLine line;
    line.command = rule->command;
    // CheckFiles runs only after every option parsed, so the first error found is the one
    // reported.
    std::string error = OptionReader(*rule, arguments.subspan(1)).Read(line);
    if (error.empty()) {
        error = CheckFiles(*rule, line);
    }
    if (!error.empty()) {
        return Refused(std::move(error));
    }
    return {std::move(line), {}};
}
