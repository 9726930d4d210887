/*
 * Drives the account page through the real title: logging in by form, loading the user's record
 * and picture, and deleting the account. Open must run first in a test, since it registers the
 * answers, logs in and waits for the record before handing over the page. The tests then watch the
 * requests that reach the listener and the state left in ServerManager.
 */
#include "account/my_page_window.h"
#include "title_test.h"

namespace vorn {
namespace {

class MyPageTest : public TitleTest {
 protected:
  /// Signed in with the e-mail form, on the page, with `info` as the back end's record of the user.
  MyPageWindow& Open(std::string info) {
    listener.Answer("/auth/login", {.body = R"({"type":"Bearer","token":"t","refreshToken":"r"})"});
    listener.Answer("/api/v2/page/user/info", {.body = std::move(info)});
    Tap("Log in");
    TypeInto("Email", "mina@example.com");
    TypeInto("Password", "password123");
    Tap("Log in");
    EXPECT_TRUE(StepUntil([&] { return title->currentmenu == TitleManager::kHome; }));
    Tap("My page");
    MyPageWindow& page = *title->myPageWindow;
    // Waits for the record to be in the page, so `info` has to hold a non-empty email or this
    // times out.
    EXPECT_TRUE(StepUntil([&] { return !page.data.email.empty(); }));
    Step(2);
    // Drops the requests of the login and the first load, so a test sees what it causes itself.
    listener.TakeRequests();
    return page;
  }
};

TEST_F(MyPageTest, AMissingPictureIsNotDownloadedAndAGivenOneIs) {
  MyPageWindow& page = Open(R"({"email":"mina@example.com","username":"mina","profilePic":null})");
  EXPECT_FALSE(page.profile->Enabled());
  EXPECT_TRUE(Shows("mina@example.com"));

  const std::string picture = listener.Address() + "/pictures/mina.png";
  // The doubled braces are fmt's escape for single ones; host and path arrive as separate members
  // that the page has to join.
  listener.Answer("/api/v2/page/user/info",
                  {.body = fmt::format(R"({{"email":"mina@example.com","username":"mina","profilePic":{{"host":"{}",
                                          "path":"/pictures/mina.png"}}}})",
                                       listener.Address())});
  page.LoadData();
  ASSERT_TRUE(StepUntil([&] { return !Requests("/pictures/mina.png").empty(); })) << picture;
}

TEST_F(MyPageTest, ADeletedAccountLeavesNoTokenAndNoRefreshBehind) {
  listener.Answer("/auth/user/freeze", {.body = R"({"success":true})"});
  Open(R"({"email":"mina@example.com","username":"mina"})");
  Tap("Delete account");
  EXPECT_FALSE(FindWidget("Delete")->object->GetInParents<Control>()->IsInteractable());
  Tap("I understand that this is for good");
  Tap("Delete");
  ASSERT_TRUE(StepUntil([] { return Shows("Your account has been deleted."); }));
  Tap("Back to the start");
  ASSERT_TRUE(StepUntil([&] {
    // The old title may still be found until the scene has changed, so the wait asks for a
    // different manager on its opening menu.
    const Ref<TitleManager> fresh = Object::FindOfType<TitleManager>();
    return fresh && fresh != title && fresh->currentmenu == TitleManager::kOpening;
  }));

  const ServerManager& server = *ServerManager::Inst();
  EXPECT_FALSE(server.isLogined);
  EXPECT_FALSE(server.authToken.has_value());
  EXPECT_FALSE(server.refreshToken.has_value());
  listener.TakeRequests();
  // Twice the refresh period, so a timer left running would have fired at least once.
  Pass(2 * ServerManager::kRefreshSeconds);
  EXPECT_TRUE(Requests("/auth/token/refresh").empty());
}

}  // namespace
}  // namespace vorn
