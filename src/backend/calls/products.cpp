#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

ApiCall NewProduct(const auto& product) {
  return ApiCall::Post(ServerManager::internalHost, "/leviticus/product")
      .AsAdmin()
      .Form({
          {"name", product.name},
          {"type", product.type},
          {"description", product.description},
          {"vornCoin", product.vornCoin},
          {"activeHours", product.activeHours},
          {"value", product.value.Dump()},
      });
}

auto OutcomeThenText(ServerManager::Done complete) {
  return [=](const HttpResponse& response) {
    complete(reply::Succeeded(response));
    Log::Info("{}", response.Text());
  };
}

}  // namespace

void ServerManager::GetProductList(Reply<VornProducts> productList) {
  Send(ApiCall::Get(apiHostv2, "/products").AsUser(), reply::Record(productList));
}

void ServerManager::GetProductListbyType(Text type, Reply<VornProducts> productList) {
  Send(ApiCall::Get(apiHostv2, "/products?type={}", type).AsUser(), reply::Record(productList));
}

void ServerManager::GetProductListbyName(Text name, Reply<VornProducts> productList) {
  Send(ApiCall::Get(apiHostv2, "/products?name={}", name).AsUser(), reply::Record(productList));
}

void ServerManager::GetProductInfomationbyproductId(Text productId, Reply<VornProduct> product) {
  Send(ApiCall::Get(apiHostv2, "/product/{}", productId).AsUser(), reply::Record(product, reply::kAnyCase));
}

void ServerManager::PurchaseProduct(Text productId, Reply<VornProductPropertys> props) {
  Send(ApiCall::Post(apiHostv2, "/product/{}/purchase", productId).AsUser(), [=, this](const HttpResponse& response) {
    std::string error = response.error;
    if (response.Ok()) {
      try {
        return props(reply::Read<VornProductPropertys>(response.Text()));
      } catch (const JsonError& unreadable) {
        // The purchase may have been made: the balance is asked for again, and the player told.
        Log::Error("{}", unreadable.what());
        error = unreadable.what();
        onBalanceChanged();
      }
    } else if (!response.Refused() || response.status >= 500) {
      // No whole answer, or the server failed on its way: the purchase may have been made all the same.
      onBalanceChanged();
    }
    const Localized failure{.ko = "알수없는 오류가 발생하였습니다.", .en = "An unknown error has occurred."};
    onAlert(fmt::format("{}\n({})", failure.Get(), error));
  });
}

void ServerManager::InsertProduct(Text productId, Maybe<std::vector<VornProductProperty>> props) {
  InsertProduct(productId, 1, std::move(props));
}

void ServerManager::InsertProduct(Text productId, int32_t count, Maybe<std::vector<VornProductProperty>> props) {
  Send(ApiCall::Post(apiHostv2, "/property/product")
           .AsUser()
           .Form({{"email", loginedUserInfo.email}, {"productId", productId}, {"count", count}}),
       reply::Record(props, reply::kAnyCase));
}

void ServerManager::RefundProduct(Text propertyId, Done complete) {
  Send(ApiCall::Delete(apiHostv2, "/property/{}", propertyId).AsUser(), [=, this](const HttpResponse& response) {
    complete(reply::Succeeded(response));
    onBalanceChanged();
  });
}

void ServerManager::RemoveProduct(Text propertyId, Text productId, Done complete) {
  Send(ApiCall::Delete(apiHostv2, "/property/{}/product/{}/drop", propertyId, productId).AsUser(),
       reply::Outcome(complete));
}

void ServerManager::RemoveProduct(Text propertyId, Done complete) {
  Send(ApiCall::Delete(apiHostv2, "/property/{}/drop", propertyId).AsUser(), reply::Outcome(complete));
}

void ServerManager::GetInventoryItemLoginedUser(Reply<VornProductPropertys> props) {
  Send(ApiCall::Get(apiHostv2, "/my-account/properties/count").AsUser(), reply::Record(props));
}

void ServerManager::GetInventoryItemOtherUser(Text userId, Reply<VornProductPropertys> props) {
  Send(ApiCall::Get(apiHostv2, "/user/{}/properties", userId).AsUser(), reply::Record(props));
}

void ServerManager::ItemThumbNailPathDownload(Reply<std::vector<VornProductClient>> thumbnailPath) {
  Send(ApiCall::Get(streamingAssetsPath, "/productInfoAndroid.json").NoCache(), [=](const HttpResponse& response) {
    if (!reply::Succeeded(response)) return;
    std::vector<VornProductClient> products;
    for (const Text line : Split(response.Text(), '\n')) {
      if (!Trim(line).empty()) products.push_back(reply::Read<VornProductClient>(line, reply::kAnyCase));
    }
    thumbnailPath(products);
  });
}

void ServerManager::CreateProduct(const VornProduct& product, Done complete) {
  Send(NewProduct(product), reply::Outcome(complete));
}

void ServerManager::CreateProduct(const VornProductClient& product, Reply<VornProduct> complete) {
  Send(NewProduct(product), reply::Record(complete, reply::kAnyCase));
}

void ServerManager::DeleteProduct(Text productId, Done succeed) {
  Send(ApiCall::Delete(internalHost, "/leviticus/product/{}", productId).AsAdmin(), reply::Outcome(succeed));
}

void ServerManager::CreateProductDiscount(const VornProductDiscount& productDiscount, Done complete) {
  Send(ApiCall::Post(internalHost, "/leviticus/product-discount").AsAdmin().RawBody(DumpJson(productDiscount)),
       reply::Outcome(complete));
}

void ServerManager::DeleteProductDiscount(Text productId, Done succeed) {
  Send(ApiCall::Delete(internalHost, "/leviticus/product-discount/{}", productId).AsAdmin(), reply::Outcome(succeed));
}

void ServerManager::InsertProductInternal(Text email, Text productId, Done complete) {
  Send(ApiCall::Post(internalHost, "/leviticus/gift-for-user")
           .AsAdmin()
           .Form({{"email", email}, {"productId", productId}}),
       OutcomeThenText(complete));
}

void ServerManager::InsertVornmoney(Text email, int32_t vornCoin, Done complete) {
  Send(ApiCall::Post(internalHost, "/leviticus/transaction/money-to-user/with-email")
           .AsAdmin()
           .Form({{"email", email}, {"vornCoin", vornCoin}}),
       OutcomeThenText(complete));
}

void ServerManager::SendToMoneybyUserId(const UserTransaction& transaction, Reply<UserTransaction> credited) {
  const ApiFields form = {{"receiverId", transaction.receiverId},
                          {"vornCoin", transaction.vornCoin},
                          {"customMessage", transaction.customMessage}};
  Send(ApiCall::Post(internalHost, "/leviticus/transaction/money-to-user").AsAdmin().Form(form),
       reply::Record(credited));
}

}  // namespace vorn
