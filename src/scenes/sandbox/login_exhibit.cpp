#include "account/facebook_sample.h"
#include "account/kakao_manager.h"
#include "account/uni_login_manager.h"
#include "backend/server_manager.h"
#include "platform/log/log.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"

namespace vorn {

void BuildLoginExhibit(Object& canvas) {
  // The sandbox may be the first scene, and the logins end at the back end.
  if (!ServerManager::InstIfAny()) Object::Create("ServerManager").Add<ServerManager>();
  Stretch(Box(canvas, "Page", theme::kPage, 0));
  Object& card = Place(Card(canvas, "Logins"), Anchor::Centre, {}, {960, 0});
  Heading(card, {.ko = "로그인 실험실", .en = "Login workbench"});
  Tinted(Body(card, {.ko = "쉬고 있는 구글 웹뷰 로그인, 카카오 인증 시험 도구와 페이스북 로그인 예제입니다. 결과는 "
                           "로그에 남습니다.",
                     .en = "The dormant Google web-view login, the Kakao authorization harness and the Facebook "
                           "sign-in sample. They report to the log."}),
         theme::kMuted);

  auto& google = Object::Create("UniLoginManager", &card).Add<UniLoginManager>();
  google.dormant = false;
  google.text = Caption(card, {});
  PrimaryButton(card, {.ko = "구글 웹뷰로 로그인", .en = "Log in with Google's web view"})
      .onClick.Connect(google, &UniLoginManager::Btn_Login);

  // It asks for Kakao's page as soon as it starts.
  auto& kakao = Object::Create("KakaoManager", &card).Add<KakaoManager>();
  SecondaryButton(card, {.ko = "카카오 코드 교환", .en = "Redeem the Kakao code"}).onClick.Connect(kakao, [&kakao] {
    kakao.GetUserAuthToken({kakao, [](const std::string&) { Log::Info("The harness's code was redeemed"); }});
  });

  // The sign-in module's sample shows its outcome, and the latest lines of the log below it.
  auto& sample = Object::Create("Example", &card).Add<quillfen::Example>();
  SecondaryButton(card, {.ko = "페이스북 예제로 로그인", .en = "Sign in with the Facebook sample"})
      .onClick.Connect(sample, &quillfen::Example::SignIn);
  sample.Output = Caption(card, {});
  sample.Log = Tinted(Caption(card, {}), theme::kMuted);
}

}  // namespace vorn
