from PIL import Image
def begin_picture(): return Image.new("RGB",(800,600))
def win_picture(): return Image.new("RGB",(800,600))
