// placeholder so the object library has a source
