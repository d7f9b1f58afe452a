/*
 * Checks the engine's platform services through state that the whole process shares: environment
 * variables, the writable folder, the log sink, the random seed, the fixed date and the
 * notification centre. A test sets that state, reads the result back through the engine's
 * functions and then puts the state back, since later tests run in the same process. ScopedEnv
 * does this for variables by scope, while the other settings are undone by calls at the end of a
 * test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/Platform.h"
#include "eng/Random.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts it back.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. Only the pointer to the name is kept, so the
    // name must outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old text is copied before setenv runs, because the pointer from getenv may no longer
        // be good after the variable changes.
        if (const char* old = std::getenv(name)) {
            hadValue_ = true;
            old_ = old;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadValue_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Tells a variable that was set to an empty text from one that was not set, which old_ alone
    // cannot.
    bool hadValue_ = false;
    std::string old_;
};

// Returns a path that does not exist yet, so a test can prove that the engine made it. The process
// id keeps parallel runs apart, and the folders of one run share a parent.
fs::path freshFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("hc-platform-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    return dir;
}

TEST(WritableFolder, EndsWithASlashAndIsMadeOnFirstUse) {
    const fs::path xdg = freshFolder("xdg");
    const fs::path home = freshFolder("home");
    struct Case {
        const char* xdgValue;
        std::string expected;
    };
    const std::string relative = "relative/data";
    // The rows hold pointers into xdg and relative, so both must live as long as the table.
    const Case cases[] = {
        {xdg.c_str(), xdg.string() + "/handclinic/"},
        {relative.c_str(), home.string() + "/.local/share/handclinic/"},  // not absolute: ignored
        {nullptr, home.string() + "/.local/share/handclinic/"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    eng::setWritableFolder("");
    for (const Case& c : cases) {
        // Made inside the loop, so the variable is put back after each row and the next row starts
        // from the outer environment.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        const std::string folder = eng::writableFolder();
        EXPECT_EQ(folder, c.expected) << (c.xdgValue ? c.xdgValue : "(unset)");
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
    // The parent is the folder named after the process, so this removes home as well.
    fs::remove_all(xdg.parent_path());
}

TEST(WritableFolder, AnOverrideGetsItsSlashAndIsMadeToo) {
    // Neither "override" nor "nested" exists here, so the engine has to make two levels.
    const fs::path dir = freshFolder("override") / "nested";
    eng::setWritableFolder(dir.string());
    EXPECT_EQ(eng::writableFolder(), dir.string() + "/");
    EXPECT_TRUE(fs::is_directory(dir));
    // A path that already ends in a slash must not get a second one.
    eng::setWritableFolder(dir.string() + "/");
    EXPECT_EQ(eng::writableFolder(), dir.string() + "/");
    eng::setWritableFolder("");
    fs::remove_all(dir.parent_path().parent_path());
}

TEST(OpenURL, LogsAndRecordsTheTextAndRunsNothing) {
    // The test never makes this file. It would appear only if a shell ran one of the two touch
    // commands inside the address, the one after the semicolon or the one in $( ).
    const fs::path marker = freshFolder("url-marker");
    const std::string url = "market://search?q=pub:Quavimo; touch " + marker.string() + " $(touch " +
                            marker.string() + ")";
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& line) { lines.push_back(line); });
    eng::clearOpenedURLs();

    EXPECT_FALSE(eng::openURL(url));

    // The sink holds a reference to lines, so it is taken out before the first ASSERT, which can
    // leave the function early and destroy lines.
    eng::setLogSink(nullptr);
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    EXPECT_EQ(eng::openedURLs()[0], url);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Open URL: " + url);
    EXPECT_FALSE(fs::exists(marker));
    eng::clearOpenedURLs();
}

TEST(Random, ASeedGivesTheSameSequenceEveryTime) {
    // Seeds on each call, so a sequence depends on its seed alone and not on earlier draws.
    auto draw = [](uint32_t seed) {
        eng::seedRandom(seed);
        std::vector<uint32_t> values;
        for (int i = 0; i < 16; ++i) values.push_back(eng::arc4random());
        return values;
    };
    const std::vector<uint32_t> first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
    eng::seedRandom(5489);  // the generator's reference seed: its first output is fixed
    EXPECT_EQ(eng::random32(), 3499211612u);
    eng::unseedRandom();
    EXPECT_FALSE(eng::isRandomSeeded());
}

TEST(LocalTime, AFixedDateFormatsAsYearMonthDay) {
    struct Case {
        int date;
        const char* text;
        int weekday;  // 0 is Sunday
    };
    // The weekday is not part of the number, so it shows that the whole tm is worked out from the
    // date. 20000229 is a leap day in a century year.
    const Case cases[] = {
        {20160811, "20160811", 4},
        {20160812, "20160812", 5},
        {20000229, "20000229", 2},
    };
    for (const Case& c : cases) {
        eng::setFixedDate(c.date);
        const std::tm now = eng::nowLocalTime();
        EXPECT_EQ(eng::formatTime("%Y%m%d", now, 10), c.text);
        EXPECT_EQ(now.tm_wday, c.weekday) << c.text;
    }
    eng::clearFixedDate();
}

TEST(LocalTime, AnImpossibleDateLeavesTheClockAlone) {
    eng::setFixedDate(20160811);
    // Month 13, 30 February, 29 February of a common year, day 0, and a number too small to hold a
    // date. Each must leave the earlier 20160811 in force.
    for (int bad : {20161301, 20160230, 20150229, 20160800, 1})
        eng::setFixedDate(bad);
    EXPECT_EQ(eng::formatTime("%Y%m%d", eng::nowLocalTime()), "20160811");
    eng::clearFixedDate();
    EXPECT_FALSE(eng::hasFixedDate());
    // tm_year counts from 1900. The bound shows that the real clock is back and the fixed 2016 is
    // gone.
    EXPECT_GE(eng::nowLocalTime().tm_year + 1900, 2024);
}

TEST(LocalTime, TextThatDoesNotFitTheBufferIsEmpty) {
    eng::setFixedDate(20160811);
    const std::tm now = eng::nowLocalTime();
    EXPECT_EQ(eng::formatTime("%Y%m%d", now, 9), "20160811");  // eight digits and the terminator
    // Eight bytes hold the digits but not the terminator.
    EXPECT_EQ(eng::formatTime("%Y%m%d", now, 8), "");
    eng::clearFixedDate();
}

TEST(Language, ComesFromTheLocaleVariablesInOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first variable that is set decides: LC_ALL, then LC_MESSAGES, then LANG. Only the part
    // before the underscore counts, in lower case, so "ES_es" gives "es" over both others. "C" and
    // no variable at all give "en".
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, "fr_FR", "fr"},
        {nullptr, nullptr, "pt_BR.UTF-8@euro", "pt"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, "de_DE.UTF-8", "en_GB", "de"},
        {"ES_es", "de_DE", "en_GB", "es"},
    };
    for (const Case& c : cases) {
        // All three are set or unset for each row, so the locale of the machine cannot change the
        // result.
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(eng::currentLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

// Counts what it hears and can remove itself while hearing.
class Listener : public eng::Object {
public:
    // With leaveOnFirst the listener removes itself while the centre is still delivering, so the
    // centre must cope with its observers changing during a post.
    void heard(eng::Object* object) {
        ++count;
        last = object;
        if (leaveOnFirst) eng::NotificationCenter::instance().removeAllObservers(this);
    }
    int count = 0;
    // Kept only to be compared; it does not own the sender.
    eng::Object* last = nullptr;
    bool leaveOnFirst = false;
};

TEST(Notifications, ObserversHearTheirNameAndTheirObjectOnly) {
    eng::NotificationCenter& centre = eng::NotificationCenter::instance();
    centre.clearPostedNames();
    // release() gives up the reference that came with new, which leaves the Ref as the owner.
    eng::Ref<Listener> any(new Listener());
    any->release();
    eng::Ref<Listener> picky(new Listener());
    picky->release();
    eng::Ref<Listener> once(new Listener());
    once->release();
    eng::Ref<eng::Object> sender(new eng::Object());
    sender->release();
    eng::Ref<eng::Object> other(new eng::Object());
    other->release();

    centre.addObserver(any.get(), callfuncO_selector(Listener::heard), "event_come_to_foreground", nullptr);
    centre.addObserver(any.get(), callfuncO_selector(Listener::heard), "event_come_to_foreground", nullptr);
    // A sender given here is a filter: picky hears a post only when it carries this same object.
    centre.addObserver(picky.get(), callfuncO_selector(Listener::heard), "event_come_to_foreground", sender.get());
    once->leaveOnFirst = true;
    centre.addObserver(once.get(), callfuncO_selector(Listener::heard), "event_come_to_foreground", nullptr);

    // The posts carry no object, then other, then sender, then another name. So any hears three,
    // picky only the third, and once only the first, as it leaves during it.
    centre.postNotification("event_come_to_foreground");
    centre.postNotification("event_come_to_foreground", other.get());
    centre.postNotification("event_come_to_foreground", sender.get());
    centre.postNotification("something_else");

    EXPECT_EQ(any->count, 3);  // added twice, heard once per post
    EXPECT_EQ(picky->count, 1);
    EXPECT_EQ(picky->last, sender.get());
    EXPECT_EQ(once->count, 1);
    const std::vector<std::string> expected = {"event_come_to_foreground", "event_come_to_foreground",
                                               "event_come_to_foreground", "something_else"};
    // Names are recorded in order of posting, even one that nobody observes.
    EXPECT_EQ(centre.postedNames(), expected);

    // One removal is enough although any was added twice. As once has already left, taking out
    // picky brings the count to zero.
    centre.removeObserver(any.get(), "event_come_to_foreground");
    centre.removeAllObservers(picky.get());
    centre.postNotification("event_come_to_foreground", sender.get());
    EXPECT_EQ(any->count, 3);
    EXPECT_EQ(picky->count, 1);
    EXPECT_EQ(centre.observerCount(), 0u);
    centre.clearPostedNames();
}

}  // namespace
