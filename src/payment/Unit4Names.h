#pragma once
// What the payment window's controls are called and what their hints say, beyond what
// their captions tell: the limit columns' headers and meaning, the coefficients.

namespace payment {

class TForm4;

void describeControls(TForm4& form);

}  // namespace payment
