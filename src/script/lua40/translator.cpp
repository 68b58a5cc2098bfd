#include "script/lua40/translator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "base/string_util.h"
#include "script/lua40/budget.h"

// A recursive-descent parser in which every rule returns its translation. Consuming a token yields the line breaks
// that come before it, and the pieces are always joined in source order, so each token stays on its line.

namespace lua40 {
namespace {

// The texts that the running translation holds. Each is a copy of source or of other texts, made in time that grows
// with its size, and the rules copy the texts of their parts: a deep expression is copied at each of its levels.
struct TranslationMemory {
    size_t used = 0;
    size_t limit = SIZE_MAX;
    const std::function<void()>* look = nullptr;
    size_t madeSinceLook = 0;  // bytes
};

// Some microseconds of copying.
constexpr size_t kBytesMadeBetweenLooks = 64 << 10;

thread_local TranslationMemory* t_memory = nullptr;

}  // namespace

template <typename T>
T* TranslationAllocator<T>::allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    if (t_memory) {
        if (bytes > t_memory->limit - std::min(t_memory->used, t_memory->limit)) throw std::bad_alloc();
        t_memory->used += bytes;
        t_memory->madeSinceLook += bytes;
        if (t_memory->madeSinceLook >= kBytesMadeBetweenLooks && t_memory->look && *t_memory->look) {
            t_memory->madeSinceLook = 0;
            (*t_memory->look)();
        }
    }
    return static_cast<T*>(::operator new(bytes));
}

template <typename T>
void TranslationAllocator<T>::deallocate(T* block, size_t count) {
    ::operator delete(block);
    // What outlives its translation was counted by that one only.
    if (t_memory) t_memory->used -= std::min(count * sizeof(T), t_memory->used);
}

template struct TranslationAllocator<char>;

namespace {

using string = TranslatedCode;
using Kind = Token::Kind;

string Own(std::string_view text) { return {text.data(), text.size()}; }

constexpr int kMaxNesting = 190;  // below Lua 5.1's own limit
constexpr int kMaxOperatorChain = 2000;

struct Operator {
    std::string_view symbol;
    int left, right;  // binding strength on each side
};

constexpr int kLogicalStrength = 1;
constexpr int kComparisonStrength = 2;
constexpr int kConcatStrength = 4;
constexpr int kUnaryStrength = 7;
// Lua 4.0 turns "x - k" into an addition of -k, for an integral constant k that fits its instructions' signed 26-bit
// argument, so that such a subtraction calls the "add" tag method.
constexpr double kMaxAddedConstant = (1 << 25) - 1;
constexpr Operator kOperators[] = {
    {"and", 1, 1}, {"or", 1, 1}, {"==", 2, 2}, {"~=", 2, 2}, {"<", 2, 2}, {"<=", 2, 2}, {">", 2, 2},
    {">=", 2, 2},  {"..", 4, 4}, {"+", 5, 5},  {"-", 5, 5},  {"*", 6, 6}, {"/", 6, 6},  {"^", 9, 8},
};

struct Expr {
    enum class Form { Plain, Variable, Call, Disjunction };

    string value;  // never yields a boolean
    Form form = Form::Plain;
    string test;                    // a cheaper rendition for where only truth matters; empty when there is none
    std::optional<double> numeral;  // of a numeric constant, such as "-(2)"
    std::optional<double> folded;   // the constant that Lua 5.1 makes of it, such as "2 * 3"; never -0

    const string& Condition() const { return test.empty() ? value : test; }
    // Cut to one value.
    string Single() const { return form == Form::Call ? "(" + value + ")" : value; }
    static Expr Truth(string test) { return {.value = "(" + test + " and 1 or nil)", .test = test}; }
};

bool IsReservedIn51(std::string_view name) { return name == "true" || name == "false" || name == "in"; }

bool NeedsEscape(std::string_view name) { return IsReservedIn51(name) || name.starts_with(helper::kPrefix); }

string Quote(std::string_view text) {
    string quoted = "\"";
    for (const char c : text) {
        if (c < ' ' || c == '"' || c == '\\') {
            quoted += {'\\', '0', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10)};
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

string LocalName(const string& name) { return NeedsEscape(name) ? helper::kPrefix + ("_" + name) : name; }

string GlobalName(const string& name) {
    return NeedsEscape(name) ? helper::kGlobals + ("[" + Quote(name) + "]") : name;
}

string UpvalueName(const string& name) { return helper::kUpvalue + name; }

string FieldAccess(const string& name) { return IsReservedIn51(name) ? "[" + Quote(name) + "]" : " ." + name; }

string CallOf(const char* function, const string& arguments) { return function + ("(" + arguments + ")"); }

// Read as Lua reads a numeral, with strtod in the "C" locale, which scripts cannot change.
double NumeralValue(std::string_view text) { return ParseFloat(text); }

// Lua 5.1 works out arithmetic on constants when it compiles, and a -0 that it makes is a constant that then stands for
// every 0 of the function too. Lua 4.0 works the arithmetic out as the script runs, which 5.1 does as well when an
// operand is a text: this is the constant as one, after the line breaks of its code.
string Unfolded(const Expr& constant) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", constant.folded.value());
    return string(std::ranges::count(constant.value, '\n'), '\n') + Quote(text);
}

bool IsMinusZero(double value) { return value == 0 && std::signbit(value); }

// A negated constant is a constant in Lua 4.0 as in 5.1, but a zero stays 0 in 4.0.
Expr Negated(const Expr& numeral) {
    const double value = -numeral.numeral.value();
    if (value == 0) return {.value = numeral.value, .numeral = 0.0, .folded = 0.0};
    return {.value = "- " + numeral.value, .numeral = value, .folded = value};
}

// The negation of any other value.
Expr Negation(const Expr& operand) {
    if (!operand.folded) return {"- " + operand.value};
    const double value = -*operand.folded;
    if (IsMinusZero(value)) return {"- " + Unfolded(operand)};
    return {.value = "- " + operand.value, .folded = value};
}

// What Lua 5.1 makes of an arithmetic operator on two constants, if it works it out when compiling.
std::optional<double> Folded(std::string_view symbol, double a, double b) {
    double value;
    if (symbol == "+") {
        value = a + b;
    } else if (symbol == "-") {
        value = a - b;
    } else if (symbol == "*") {
        value = a * b;
    } else if (symbol == "/") {
        if (b == 0) return std::nullopt;
        value = a / b;
    } else {
        value = std::pow(a, b);
    }
    if (std::isnan(value)) return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(std::string_view source, std::function<void()> look)
        : m_lexer(source, std::move(look)), m_token(m_lexer.Next()) {}

    string Chunk() {
        m_functions.emplace_back();
        string code = Block();
        if (m_token.kind != Kind::End) Fail("<eof> expected");
        return code;
    }

private:
    struct Local {
        string name;
        bool assigned = false;
    };

    struct Function {
        std::vector<Local> locals;
        std::vector<string> upvalues;
        int loops = 0;

        Local* Find(std::string_view name) {
            const auto found = std::ranges::find(locals.rbegin(), locals.rend(), name, &Local::name);
            return found != locals.rend() ? &*found : nullptr;
        }
    };

    class Nesting {
    public:
        explicit Nesting(Parser& parser) : m_depth(parser.m_depth) {
            if (++m_depth > kMaxNesting) parser.Fail("function or expression too complex");
        }
        ~Nesting() { --m_depth; }

    private:
        int& m_depth;
    };

    // Tokens

    [[noreturn]] void Fail(string message) const {
        const std::string_view token = m_token.kind == Kind::End ? "<eof>" : std::string_view(m_token.text);
        throw SyntaxError{std::string(message), std::string(token.substr(0, kMaxLastToken)), m_token.line};
    }

    // Consumes the current token; returns the white space that brings the output to its line.
    string Skip() {
        const int breaks = m_token.line - std::exchange(m_outputLine, m_token.line);
        m_token = m_ahead ? *std::exchange(m_ahead, std::nullopt) : m_lexer.Next();
        return breaks > 0 ? string(breaks, '\n') : " ";
    }

    // Consumes the current token and returns it for the output as it is.
    string Copy() {
        const string text = Own(m_token.text);
        return Skip() + text + " ";
    }

    void Require(const string& symbol) const {
        if (!m_token.Is(symbol)) Fail("`" + symbol + "' expected");
    }

    string Expect(const string& symbol) {
        Require(symbol);
        return Copy();
    }

    string Drop(const string& symbol) {
        Require(symbol);
        return Skip();
    }

    // Consumes a name, adding the white space before it to `code`.
    string Name(string& code) {
        if (m_token.kind != Kind::Name) Fail("<name> expected");
        string name = Own(m_token.text);
        code += Skip();
        return name;
    }

    const Token& Ahead() {
        if (!m_ahead) m_ahead = m_lexer.Next();
        return *m_ahead;
    }

    // Variables

    Function& Current() { return m_functions.back(); }

    // How many functions out the name is a local: 0 for the current one, nothing for a global.
    std::optional<size_t> Distance(const string& name) {
        for (size_t out = 0; out < m_functions.size(); ++out) {
            if (m_functions[m_functions.size() - 1 - out].Find(name)) return out;
        }
        return std::nullopt;
    }

    string Variable(const string& name) {
        const auto distance = Distance(name);
        if (distance > 0u) Fail("cannot access a variable in outer scope");
        return distance ? LocalName(name) : GlobalName(name);
    }

    string Upvalue(const string& name) {
        const auto distance = Distance(name);
        if (!distance && m_functions.size() == 1) Fail("cannot access upvalue in main");
        if (distance && distance != 1u) Fail("upvalue must be global or local to immediately outer scope");
        if (!std::ranges::count(Current().upvalues, name)) Current().upvalues.push_back(name);
        return UpvalueName(name);
    }

    string Declare(const string& name) {
        Current().locals.push_back({name});
        return LocalName(name);
    }

    // Expressions

    const Operator* CurrentOperator() const {
        const auto found = std::ranges::find_if(kOperators, [&](const Operator& op) { return m_token.Is(op.symbol); });
        return found != std::end(kOperators) ? found : nullptr;
    }

    Expr Expression(int limit = 0) {
        const Nesting nesting(*this);
        Expr left = Operand();
        int length = 0;
        for (const Operator* op; (op = CurrentOperator()) && op->left > limit;) {
            if (++length > kMaxOperatorChain) Fail("function or expression too complex");
            left = op->left == kConcatStrength ? Concatenation(left) : Binary(std::move(left), *op);
        }
        return left;
    }

    Expr Operand() {
        if (!m_token.Is("not") && !m_token.Is("-")) return SimpleExpression();
        const bool negation = m_token.Is("not");
        const string space = Skip();
        const Expr operand = Expression(kUnaryStrength);
        if (negation) return Expr::Truth(space + "not " + operand.Condition());
        Expr negated = operand.numeral ? Negated(operand) : Negation(operand);
        negated.value.insert(0, space);
        return negated;
    }

    Expr Concatenation(const Expr& first) {
        string operands = first.Single();
        while (m_token.Is("..")) {
            operands += Skip() + ",";
            operands += Expression(kConcatStrength).Single();
        }
        return {CallOf(helper::kConcat, operands), Expr::Form::Plain};
    }

    Expr Binary(Expr left, const Operator& op) {
        const string space = Skip();
        const Expr right = Expression(op.right);
        const auto join = [&](const string& a, std::string_view symbol, const string& b) {
            return a + space + string(symbol) + " " + b;
        };

        if (op.left == kLogicalStrength) {
            // Lua 5.1 binds "and" tighter than "or"; Lua 4.0 goes from left to right.
            if (op.symbol == "and" && left.form == Expr::Form::Disjunction) left = Parenthesised(left, "(", ")");
            return {.value = join(left.value, op.symbol, right.value),
                    .form = op.symbol == "or" ? Expr::Form::Disjunction : Expr::Form::Plain,
                    .test = join(left.Condition(), op.symbol, right.Condition())};
        }
        if (op.left != kComparisonStrength) {
            if (op.symbol == "-" && right.numeral && std::trunc(*right.numeral) == *right.numeral &&
                std::abs(*right.numeral) <= kMaxAddedConstant) {
                return Arithmetic(left, "+", Negated(right), join);
            }
            return Arithmetic(left, op.symbol, right, join);
        }
        // All order comes from "<", which matters for tag methods and NaN.
        if (op.symbol == "<=") return Expr::Truth("not(" + join(left.value, ">", right.value) + ")");
        if (op.symbol == ">=") return Expr::Truth("not(" + join(left.value, "<", right.value) + ")");
        return Expr::Truth(join(left.value, op.symbol, right.value));
    }

    template <typename Join>
    static Expr Arithmetic(const Expr& left, std::string_view symbol, const Expr& right, const Join& join) {
        const auto folded = left.folded && right.folded ? Folded(symbol, *left.folded, *right.folded) : std::nullopt;
        if (folded && IsMinusZero(*folded)) return {join(Unfolded(left), symbol, right.value)};
        return {.value = join(left.value, symbol, right.value), .folded = folded};
    }

    static Expr Parenthesised(const Expr& inner, const string& open, const string& close) {
        return {.value = open + inner.value + close,
                .test = inner.test.empty() ? "" : open + inner.test + close,
                .numeral = inner.numeral,
                .folded = inner.folded};
    }

    Expr SimpleExpression() {
        if (m_token.kind == Kind::Number) {
            const double value = NumeralValue(m_token.text);
            return {.value = Copy(), .numeral = value, .folded = value};
        }
        if (m_token.Is("nil")) return {Copy()};
        if (m_token.kind == Kind::String) return {StringLiteral()};
        if (m_token.kind == Kind::Name || m_token.Is("%")) return VariableOrCall();
        if (m_token.Is("{")) return {Constructor()};
        if (m_token.Is("function")) {
            const string space = Skip();
            return {space + FunctionBody(false)};
        }
        if (!m_token.Is("(")) Fail("<expression> expected");

        const string before = Skip();
        const Expr inner = Expression();
        const string after = Drop(")");
        // Parentheses do not cut a call to one value.
        if (inner.form == Expr::Form::Call) return {before + inner.value + after, Expr::Form::Call};
        return Parenthesised(inner, before + "(", after + ")");
    }

    string StringLiteral() {
        // No longer than a text that a script could make as it runs.
        if (m_token.text.size() > kMaxTextBytes) throw std::bad_alloc();
        const string quoted = Quote(m_token.text);
        return Skip() + quoted;
    }

    string ExpressionList(Expr::Form* lastForm = nullptr) {
        for (string code;; code += Copy()) {
            const Expr expression = Expression();
            code += expression.value;
            if (m_token.Is(",")) continue;
            if (lastForm) *lastForm = expression.form;
            return code;
        }
    }

    Expr VariableOrCall() {
        Expr result;
        string& code = result.value;
        if (m_token.Is("%")) {
            code = Skip();
            code += Upvalue(Name(code));
        } else {
            code += Variable(Name(code));
            result.form = Expr::Form::Variable;
        }

        for (;;) {
            if (m_token.Is(".")) {
                code += Skip();
                code += FieldAccess(Name(code));
                result.form = Expr::Form::Variable;
            } else if (m_token.Is("[")) {
                code += Subscript();
                result.form = Expr::Form::Variable;
            } else if (m_token.Is(":")) {
                code += Skip();
                const string name = Name(code);
                code = IsReservedIn51(name) ? CallOf(helper::kMethod, code + "," + Quote(name)) : code + ":" + name;
                code += Arguments();
                result.form = Expr::Form::Call;
            } else if (m_token.Is("(") || m_token.Is("{") || m_token.kind == Kind::String) {
                code += Arguments();
                result.form = Expr::Form::Call;
            } else {
                return result;
            }
        }
    }

    string Subscript() {
        string code = Copy();
        code += Expression().value;
        return code + Expect("]");
    }

    // The parenthesis goes before any line break, which Lua 5.1 would take for an ambiguity.
    string Arguments() {
        if (m_token.kind == Kind::String) return "(" + StringLiteral() + ")";
        if (m_token.Is("{")) return "(" + Constructor() + ")";
        if (!m_token.Is("(")) Fail("function arguments expected");
        string code = "(" + Skip();
        if (!m_token.Is(")")) code += ExpressionList();
        return code + Expect(")");
    }

    enum class Fields { None, List, Record };

    // One list part and one record part, in either order, with a semicolon between them.
    string Constructor() {
        string code = Copy();
        const Fields first = ConstructorPart(code);
        if (m_token.Is(";")) {
            code += Skip();
            if (ConstructorPart(code) == first) Fail("invalid constructor syntax");
        }
        return CallOf(helper::kTable, code + Expect("}"));
    }

    Fields ConstructorPart(string& code) {
        const auto atEnd = [&] { return m_token.Is(";") || m_token.Is("}"); };
        if (atEnd()) return Fields::None;
        const bool record = m_token.Is("[") || (m_token.kind == Kind::Name && Ahead().Is("="));
        while (!atEnd()) {
            if (record) {
                code += m_token.Is("[") ? Subscript() : "[" + Quote(Name(code)) + "]";
                code += Expect("=");
            }
            code += Expression().Single() + ",";
            if (!m_token.Is(",")) break;
            code += Skip();
        }
        return record ? Fields::Record : Fields::List;
    }

    string Parameters(bool hasSelf) {
        string code = "(" + Drop("(");
        if (hasSelf) code += Declare("self") + (m_token.Is(")") ? "" : ",");
        for (bool more = !m_token.Is(")"); more;) {
            if (m_token.Is("...")) {
                Declare("arg");  // Lua 5.1 still fills it, with its "n"
                code += Copy();
                break;
            }
            code += Declare(Name(code));
            more = m_token.Is(",");
            if (more) code += Copy();
        }
        return code + Expect(")");
    }

    string FunctionBody(bool hasSelf) {
        m_functions.emplace_back();
        string code = "function" + Parameters(hasSelf);
        code += Block();
        code += Expect("end");
        const std::vector<string> upvalues = std::move(Current().upvalues);
        m_functions.pop_back();
        if (upvalues.empty()) return code;

        // Upvalues are copies, so they are passed in as arguments when the function is made.
        string copies, originals;
        for (const string& name : upvalues) {
            copies += (copies.empty() ? "" : ",") + UpvalueName(name);
            originals += (originals.empty() ? "" : ",") + Variable(name);
        }
        return "((function(" + copies + ") return " + code + " end)(" + originals + "))";
    }

    // Statements

    bool AtBlockEnd() const {
        return m_token.kind == Kind::End || m_token.Is("end") || m_token.Is("else") || m_token.Is("elseif") ||
               m_token.Is("until") || m_token.Is(";");
    }

    string Block() {
        const Nesting nesting(*this);
        const size_t outerLocals = Current().locals.size();
        string code;
        for (bool last = false; !last && !AtBlockEnd();) {
            last = m_token.Is("return") || m_token.Is("break");
            code += Statement() + ";";
            if (m_token.Is(";")) code += Skip();
        }
        Current().locals.resize(outerLocals);
        return code;
    }

    string LoopBlock() {
        ++Current().loops;
        string code = Block();
        --Current().loops;
        return code;
    }

    string LoopBody() {
        string code = Expect("do");
        code += LoopBlock();
        return code + Expect("end");
    }

    string Statement() {
        using Rule = string (Parser::*)();
        static constexpr std::pair<std::string_view, Rule> kRules[] = {
            {"if", &Parser::If},        {"while", &Parser::While},   {"do", &Parser::Do},
            {"for", &Parser::For},      {"repeat", &Parser::Repeat}, {"function", &Parser::FunctionStatement},
            {"local", &Parser::Locals}, {"return", &Parser::Return}, {"break", &Parser::Break},
        };
        for (const auto& [keyword, rule] : kRules) {
            if (m_token.Is(keyword)) return (this->*rule)();
        }
        if (m_token.kind != Kind::Name && !m_token.Is("%")) Fail("<statement> expected");
        return CallOrAssignment();
    }

    string If() {
        string code;
        do {
            code += Copy();
            code += Expression().Condition();
            code += Expect("then");
            code += Block();
        } while (m_token.Is("elseif"));
        if (m_token.Is("else")) {
            code += Copy();
            code += Block();
        }
        return code + Expect("end");
    }

    string While() {
        string code = Copy();
        code += Expression().Condition();
        return code + LoopBody();
    }

    string Do() {
        string code = Copy();
        code += Block();
        return code + Expect("end");
    }

    // The condition does not see the body's locals.
    string Repeat() {
        string code = Copy() + "do ";
        code += LoopBlock() + " end";
        code += Expect("until");
        return code + Expression().Condition();
    }

    string For() {
        string space = Skip();
        const string name = Name(space);
        if (!m_token.Is("=") && !m_token.Is(",")) Fail("`=' or `,' expected");
        return space + (m_token.Is("=") ? NumericFor(name) : TableFor(name));
    }

    string NumericFor(const string& name) {
        string bounds = Skip();
        bounds += Expression().Single();
        bounds += Expect(",");
        bounds += Expression().Single();
        if (m_token.Is(",")) {
            bounds += Copy();
            bounds += Expression().Single();
        } else {
            bounds += ",1";
        }

        const string counter = Declare(name);
        const string body = LoopBody();
        const bool assigned = Current().locals.back().assigned;
        Current().locals.pop_back();
        if (!assigned) return "for " + counter + "=" + bounds + " " + body;

        // The variable is the loop's real counter, so assigning to it changes the course of the loop.
        const string limit = helper::kPrefix + string("limit"), step = helper::kPrefix + string("step");
        return "do local " + counter + "," + limit + "," + step + "=" + CallOf(helper::kBounds, bounds) + " while " +
               step + ">0 and " + counter + "<=" + limit + " or " + step + "<=0 and " + counter + ">=" + limit +
               " do " + body + ";" + counter + "=" + counter + "+" + step + " end end";
    }

    string TableFor(const string& key) {
        string space = Skip();
        const string value = Name(space);
        if (m_token.kind != Kind::Name || m_token.text != "in") Fail("`in' expected");
        space += Skip();
        const string table = Expression().Single();

        string code = "for " + Declare(key);
        code += "," + Declare(value) + " in" + space + CallOf(helper::kEach, table);
        code += LoopBody();
        Current().locals.resize(Current().locals.size() - 2);
        return code;
    }

    string FunctionStatement() {
        string code = Skip();
        code += Variable(Name(code));
        const bool isMethod = m_token.Is(":");
        if (isMethod || m_token.Is(".")) {
            code += Skip();
            code += FieldAccess(Name(code));
        }
        return code + "=" + FunctionBody(isMethod);
    }

    string Locals() {
        string code;
        std::vector<string> names;
        do {
            code += Copy();
            names.push_back(Name(code));
            code += LocalName(names.back());
        } while (m_token.Is(","));
        if (m_token.Is("=")) {
            code += Copy();
            code += ExpressionList();
        }
        for (const string& name : names) Declare(name);
        return code;
    }

    // Without tail calls, so that runaway recursion overflows the stack instead of running for ever.
    string Return() {
        const string code = Copy();
        if (AtBlockEnd()) return code;
        Expr::Form last;
        const string values = ExpressionList(&last);
        return code + (last == Expr::Form::Call ? CallOf(helper::kResults, values) : values);
    }

    string Break() {
        if (Current().loops == 0) Fail("no loop to break");
        return Copy();
    }

    Expr AssignmentTarget() {
        if (m_token.kind == Kind::Name && (Ahead().Is("=") || Ahead().Is(","))) {
            if (Local* local = Current().Find(m_token.text)) local->assigned = true;
        }
        return VariableOrCall();
    }

    string CallOrAssignment() {
        Expr target = AssignmentTarget();
        if (target.form == Expr::Form::Call) return target.value;

        string code;
        for (;; target = AssignmentTarget()) {
            if (target.form != Expr::Form::Variable) Fail("syntax error");
            code += target.value;
            if (!m_token.Is(",")) break;
            code += Copy();
        }
        code += Expect("=");
        return code + ExpressionList();
    }

    Lexer m_lexer;
    Token m_token;
    std::optional<Token> m_ahead;
    std::vector<Function> m_functions;
    int m_outputLine = 1;
    int m_depth = 0;
};

}  // namespace

std::variant<TranslatedCode, SyntaxError> Translate(std::string_view source, const TranslationBudget& budget) {
    TranslationMemory memory{.limit = budget.memory, .look = &budget.look};
    t_memory = &memory;
    struct Ending {
        ~Ending() { t_memory = nullptr; }
    } ending;
    try {
        return Parser(source, budget.look).Chunk();
    } catch (SyntaxError& error) {
        return std::move(error);
    }
}

}  // namespace lua40
